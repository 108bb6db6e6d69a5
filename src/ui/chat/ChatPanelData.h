#pragma once

#include "ui/chat/ChatMasterSpeach.h"

namespace Cellblock {

class ChatMaster;
class Dialogues;
class MenuObject;

/// A chat as a screen holds it.
struct ChatPanelData {
    Ref<Cellblock::ChatMaster> ChatMaster;
    Ref<MenuObject> Root;
    Template<ChatMasterSpeach> PlayerSpeach;
    Template<ChatMasterSpeach> OtherSpeach;

    /// Activates the panel and starts the conversation.
    void Start(std::shared_ptr<Dialogues> i_Dialogue) const;
};

} // namespace Cellblock
