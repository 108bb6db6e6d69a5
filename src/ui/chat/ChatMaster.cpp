/*
 * Drives a conversation as a loop of callbacks, where the completion of each bubble decides what
 * follows. A finished line of the other side brings up the answers, a tap turns the chosen one
 * into the player's bubble, and that bubble's completion advances the tree and starts the next
 * line. An end marker, a lack of choices or a choice that the tree cannot follow leads to the
 * completion event. Init must come before any tap, because the handlers use the tree that it
 * stores.
 */
#include "ui/chat/ChatMaster.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/config/Dialogues.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "ui/chat/ChatMasterAnswerButton.h"
#include "ui/chat/SpeachArray.h"

namespace Cellblock {

namespace {

const ChatMasterData& pace() {
    return GameConfig::Instance().Settings.ChatMaster;
}

} // namespace

void ChatMaster::OnEnable() {
    Listen(m_Button01->Button->OnClick, &ChatMaster::downToAnswer01);
    Listen(m_Button02->Button->OnClick, &ChatMaster::downToAnswer02);
}

void ChatMaster::Init(std::shared_ptr<Cellblock::Dialogues> i_Dialogues, Template<ChatMasterSpeach> i_OtherSpeach,
                      Template<ChatMasterSpeach> i_PlayerSpeach) {
    m_Dialogues = std::move(i_Dialogues);
    m_OtherSpeach = std::move(i_OtherSpeach);
    m_PlayerSpeach = std::move(i_PlayerSpeach);
    // Ends the waits of an earlier conversation, whose answers or result would otherwise turn up
    // in this one.
    StopAllRoutines();
    hideAnswers();
    m_SpeachArray->Clear();
    m_Dialogues->SetTree(m_Dialogues->GetCurrentTree());
    otherSpeaks(pace().DelayFirst);
}

void ChatMaster::otherSpeaks(float i_Delay) {
    speak(i_Delay, eSide::Other, m_Dialogues->GetCurrentDialogue());
}

void ChatMaster::answer(std::size_t i_Index) {
    // Hidden before the bubble starts, so that a second tap cannot give another answer to the same
    // line.
    hideAnswers();
    const std::vector<std::string> choices = m_Dialogues->GetChoices();
    // The choice is passed on with its markers, because the completion callback looks for them and
    // then hands the same text to the tree.
    if (i_Index < choices.size()) speak(pace().DelayToShowPlayerSpeech, eSide::Player, choices[i_Index]);
}

void ChatMaster::speak(float i_Delay, eSide i_Side, const std::string& i_Text) {
    if (i_Text.empty()) return;
    const bool isPlayer = i_Side == eSide::Player;
    m_SpeachArray->AddNewSpeach(isPlayer ? m_PlayerSpeach : m_OtherSpeach, i_Delay, i_Text,
                                isPlayer ? pace().VelocitySpeechPlayer : pace().VelocitySpeechOther,
                                [self = Ref(*this), i_Side, i_Text] { self->spokenCallback(i_Side, i_Text); });
    const HapticDataV2 cue = isPlayer ? m_HapticData.ShowPlayerSpeech : m_HapticData.ShowNotPlayerSpeech;
    // The cue is timed to the bubble's delay, but comes no sooner than 0.05 seconds.
    Tweens::After(*this, std::max(0.05f, i_Delay), [cue] { cue.Haptic(); });
}

void ChatMaster::spokenCallback(eSide i_Side, const std::string& i_Text) {
    const auto holds = [&](std::string_view i_Marker) { return i_Text.find(i_Marker) != std::string::npos; };
    // The order matters: a text with both markers loses, and a marked text ends the chat even if
    // the tree has more choices.
    if (holds(k_Fail))
        StartRoutine(finish(false));
    else if (holds(k_Success) || m_Dialogues->GetChoices().empty())
        StartRoutine(finish(true));
    else if (i_Side == eSide::Other)
        StartRoutine(showAnswers());
    else if (m_Dialogues->NextChoice(i_Text))
        otherSpeaks(pace().DelayToShowOtherSpeech);
    else
        StartRoutine(finish(true));
}

void ChatMaster::hideAnswers() {
    m_Button01->Object().SetActive(false);
    m_Button02->Object().SetActive(false);
}

Routine ChatMaster::showAnswers() {
    if (pace().DelayToShowAnswers > 0) co_await Seconds{pace().DelayToShowAnswers};
    const std::vector<std::string> choices = m_Dialogues->GetChoices();
    for (std::size_t i = 0; i < choices.size() && i < 2; ++i) {
        // An empty choice keeps its button hidden, and the other button still stands for its own
        // index.
        if (choices[i].empty()) continue;
        ChatMasterAnswerButton& button = i == 0 ? *m_Button01 : *m_Button02;
        button.Object().SetActive(true);
        button.Text->SetText(WithoutChatMarkers(choices[i]));
        button.SetIsRed(m_Dialogues->GetChoiceTrigger(choices[i]) == "IsRed");
    }
}

Routine ChatMaster::finish(bool i_IsVictory) {
    const float delay = i_IsVictory ? pace().DelayToVictory : pace().DelayToFail;
    if (delay > 0) co_await Seconds{delay};
    OnCompleted.Raise(i_IsVictory);
}

} // namespace Cellblock
