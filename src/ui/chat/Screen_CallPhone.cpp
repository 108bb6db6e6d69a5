/*
 * Ties a chat panel to a mini-game screen: the panel stays hidden until a chat starts, and the
 * chat's end closes both.
 */
#include "ui/chat/Screen_CallPhone.h"

#include "ui/chat/ChatMaster.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_CallPhone::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_ChatMasterData.ChatMaster->OnCompleted, &Screen_CallPhone::chatCompletedCallback);
}

void Screen_CallPhone::Open() {
    m_ChatMasterData.Root->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_CallPhone::chatCompletedCallback(bool i_IsVictory) {
    // A copy of the pointer, so the tree outlives the closing and is still there for the
    // listeners.
    const std::shared_ptr<Dialogues> dialogue = m_ChatMasterData.ChatMaster->Dialogues();
    m_ChatMasterData.Root->StartHideAnimationAndDisable();
    Close();
    OnChatCompleted.Raise(i_IsVictory, dialogue);
}

} // namespace Cellblock
