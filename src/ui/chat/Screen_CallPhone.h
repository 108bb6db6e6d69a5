#pragma once

#include "ui/chat/ChatPanelData.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// A phone call for any level to use: open the screen, then `StartChat`. It closes itself when the chat ends.
class Screen_CallPhone final : public Screen_MiniGameBase {
public:
    using ChatMasterData = ChatPanelData;

    /// Whether the chat was won, and its tree.
    static inline Global<Event<bool, const std::shared_ptr<Dialogues>&>> OnChatCompleted;

    ChatMasterData m_ChatMasterData;

    void Open() override;
    void StartChat(std::shared_ptr<Dialogues> i_Dialogue) { m_ChatMasterData.Start(std::move(i_Dialogue)); }

protected:
    void OnEnable() override;

private:
    void chatCompletedCallback(bool i_IsVictory);
};

} // namespace Cellblock
