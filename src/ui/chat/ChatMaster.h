#pragma once

#include "framework/config/ChatMasterData.h"
#include "framework/config/HapticDataV2.h"
#include "ui/chat/ChatMarkers.h"
#include "ui/chat/ChatMasterSpeach.h"

namespace Cellblock {

class ChatMasterAnswerButton;
class Dialogues;
class SpeachArray;

/// Plays one conversation over a dialogue tree: a line, up to two answers, the next line, until it is won or lost.
class ChatMaster final : public Component {
public:
    using ChatMasterData = Cellblock::ChatMasterData;

    struct HapticData {
        HapticDataV2 ShowNotPlayerSpeech;
        HapticDataV2 ShowPlayerSpeech;
    };

    static constexpr std::string_view k_Success = k_ChatSuccess;
    static constexpr std::string_view k_Fail = k_ChatFail;

    /// Whether it was won.
    Event<bool> OnCompleted;

    Ref<SpeachArray> m_SpeachArray;
    Ref<ChatMasterAnswerButton> m_Button01;
    Ref<ChatMasterAnswerButton> m_Button02;
    HapticData m_HapticData;

    const std::shared_ptr<Cellblock::Dialogues>& Dialogues() const { return m_Dialogues; }

    /// Starts the tree from its first line. The chat must be active, or nothing is said.
    void Init(std::shared_ptr<Cellblock::Dialogues> i_Dialogues, Template<ChatMasterSpeach> i_OtherSpeach,
              Template<ChatMasterSpeach> i_PlayerSpeach);

protected:
    void OnEnable() override;

private:
    enum class eSide { Other, Player };

    void downToAnswer01() { answer(0); }
    void downToAnswer02() { answer(1); }
    void answer(std::size_t i_Index);
    void hideAnswers();
    Routine showAnswers();
    void otherSpeaks(float i_Delay);
    void speak(float i_Delay, eSide i_Side, const std::string& i_Text);
    void spokenCallback(eSide i_Side, const std::string& i_Text);
    Routine finish(bool i_IsVictory);

    std::shared_ptr<Cellblock::Dialogues> m_Dialogues;
    Template<ChatMasterSpeach> m_OtherSpeach;
    Template<ChatMasterSpeach> m_PlayerSpeach;
};

} // namespace Cellblock
