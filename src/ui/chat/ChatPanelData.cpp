/*
 * Switches the panel on before it starts the conversation, because an inactive chat says nothing.
 */
#include "ui/chat/ChatPanelData.h"

#include "ui/chat/ChatMaster.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void ChatPanelData::Start(std::shared_ptr<Dialogues> i_Dialogue) const {
    Root->Object().SetActive(true);
    ChatMaster->Init(std::move(i_Dialogue), OtherSpeach, PlayerSpeach);
}

} // namespace Cellblock
