/*
 * Gets the player through the screens between levels and through chats by tapping their buttons.
 * Each screen has a small routine that supplies a list of buttons in order of preference, and a
 * shared loop taps from that list until the screen closes. Whether a video is watched or declined
 * is chosen by the caller, and for most screens also depends on a reward video being loaded. Chats
 * are steered by searching the dialogue ahead for an answer that can reach the wanted result.
 */
#include "play/FlowScreens.h"

#include "engine/ui/Button.h"
#include "framework/config/Dialogues.h"
#include "framework/widgets/ExtendedButton.h"
#include "services/ads/AdsManager.h"
#include "ui/chat/ChatMaster.h"
#include "ui/chat/ChatMasterAnswerButton.h"
#include "ui/screens/Screen_AddCoinsRV.h"
#include "ui/screens/Screen_DayCompleted.h"
#include "ui/screens/Screen_LevelFailed.h"
#include "ui/screens/Screen_LevelFailedwithRevive.h"
#include "ui/screens/Screen_MiniGameCompleted.h"
#include "ui/screens/Screen_MiniGameRV.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

namespace {

template <class Screen>
Screen* opened() {
    // A screen built on MenuScreenBaseV2 may be found while closed, so it must also report itself
    // open. For other types, being found in the scene is enough.
    Screen* screen = Scene::Find<Screen>();
    if constexpr (std::is_base_of_v<MenuScreenBaseV2, Screen>) return screen && screen->IsOpen() ? screen : nullptr;
    return screen;
}

/// Taps the first of the buttons that can be reached, if it still can once the player has reacted.
Routine tapAny(Finger& i_Finger, std::vector<Ref<Button>> i_Buttons) {
    // The order of the list is the order of preference, and at most one button is tapped per call.
    // The tap point is looked up again after the reaction because the button may have moved or
    // been covered meanwhile.
    for (const Ref<Button>& button : i_Buttons) {
        if (!TapPointOf(&button->Object())) continue;
        co_await i_Finger.React();
        if (const std::optional<Vec2> point = TapPointOf(&button->Object())) co_await i_Finger.Tap(*point);
        break;
    }
    // Runs even when no button could be reached, so that the loops calling this give up a frame
    // each round.
    co_await NextFrame{};
}

/// Until the screen closes, taps whichever it can of the buttons that the function lists for it.
template <class Screen>
Routine pass(Finger& i_Finger, eVideos i_Videos, std::vector<Ref<Button>> (*i_Wanted)(Screen&, bool i_IsWatching)) {
    co_await i_Finger.WaitUntil("its screen opens", opened<Screen>);
    i_Finger.Note("getting through " + ShortTypeName(typeid(Screen)));
    // The screen is looked up again every round, so no pointer is kept across a wait in which it
    // might close.
    while (Screen* screen = opened<Screen>()) {
        // Decided anew each round: without a loaded video, a player who wants to watch takes the
        // declining button instead.
        const bool isWatching = i_Videos == eVideos::Watch && AdsManager::Instance().IsRewardVideoLoaded();
        co_await tapAny(i_Finger, i_Wanted(*screen, isWatching));
    }
}

/// Whether saying that can lead to the result. The dialogue is a copy, to walk freely.
bool canLeadTo(Dialogues i_Dialogue, const std::string& i_Answer, bool i_Victory) {
    const auto holds = [](const std::string& i_Text, std::string_view i_Marker) {
        return i_Text.find(i_Marker) != std::string::npos;
    };
    // The fail marker is tested first, so a text holding both markers counts as a failure. The
    // answer is judged before the line it leads to.
    if (holds(i_Answer, ChatMaster::k_Fail)) return !i_Victory;
    // A dialogue that cannot go on from this answer, without a marker, counts as a victory.
    if (holds(i_Answer, ChatMaster::k_Success) || !i_Dialogue.NextChoice(i_Answer)) return i_Victory;

    const std::string line = i_Dialogue.GetCurrentDialogue();
    std::vector<std::string> answers = i_Dialogue.GetChoices();
    if (holds(line, ChatMaster::k_Fail)) return !i_Victory;
    if (holds(line, ChatMaster::k_Success) || answers.empty()) return i_Victory;
    // Only the first two answers are followed, since PlayChat has just two buttons to press.
    answers.resize(std::min<std::size_t>(answers.size(), 2));
    // Each branch gets its own copy of the dialogue, so one does not move another along. If the
    // first answer holds the fail marker and the second the success marker, the search is true for
    // either result.
    return std::ranges::any_of(answers,
                               [&](const std::string& i_Next) { return canLeadTo(i_Dialogue, i_Next, i_Victory); });
}

} // namespace

Routine ClaimMission(Finger& i_Finger, eVideos i_Videos) {
    return pass<Screen_MiniGameCompleted>(
        i_Finger, i_Videos, [](Screen_MiniGameCompleted& i_Screen, bool i_IsWatching) {
            const auto& coins = i_Screen.m_ClaimMoneyData;
            // Money comes first, then the item, then the plain continue button; whichever cannot
            // be reached is skipped.
            return std::vector{i_IsWatching ? coins.ClaimMoneyRV.Button : coins.ClaimMoneySimple.Button,
                               i_IsWatching ? i_Screen.m_ClaimItemRV : i_Screen.m_LooseItem, i_Screen.m_TapToContinue};
        });
}

Routine FinishDay(Finger& i_Finger, eVideos i_Videos) {
    return pass<Screen_DayCompleted>(i_Finger, i_Videos, [](Screen_DayCompleted& i_Screen, bool i_IsWatching) {
        return std::vector{i_Screen.m_TapToBonusButton, i_IsWatching ? i_Screen.m_RVButton : i_Screen.m_LooseItButton};
    });
}

Routine RetryMission(Finger& i_Finger) {
    // The flag is ignored here, as this screen has one button to press whatever the choice about
    // videos.
    return pass<Screen_LevelFailed>(i_Finger, eVideos::Decline, [](Screen_LevelFailed& i_Screen, bool) {
        return std::vector{i_Screen.m_TapToRestart};
    });
}

Routine AnswerRevive(Finger& i_Finger, eVideos i_Videos) {
    return pass<Screen_LevelFailedwithRevive>(
        i_Finger, i_Videos, [](Screen_LevelFailedwithRevive& i_Screen, bool i_IsWatching) {
            return std::vector{i_IsWatching ? Ref<Button>(i_Screen.m_Revive) : i_Screen.m_NoThanks};
        });
}

// Unlike the other offers, this goes by the caller's choice alone and does not ask whether a video
// is loaded.
Routine AnswerVideoQuestion(Finger& i_Finger, eVideos i_Videos) {
    if (i_Videos == eVideos::Watch)
        return pass<Screen_MiniGameRV>(i_Finger, i_Videos, [](Screen_MiniGameRV& i_Screen, bool) {
            return std::vector{i_Screen.m_QuestionData.YesRV};
        });
    return pass<Screen_MiniGameRV>(
        i_Finger, i_Videos, [](Screen_MiniGameRV& i_Screen, bool) { return std::vector{i_Screen.m_QuestionData.No}; });
}

Routine AnswerCoinOffer(Finger& i_Finger, eVideos i_Videos) {
    return pass<Screen_AddCoinsRV>(i_Finger, i_Videos, [](Screen_AddCoinsRV& i_Screen, bool i_IsWatching) {
        return std::vector{i_IsWatching ? i_Screen.m_Claim : i_Screen.m_NoThanks};
    });
}

Routine ClaimSideVictory(Finger& i_Finger, eVideos i_Videos) {
    return pass<Screen_MiniGameYellowVictory>(
        i_Finger, i_Videos, [](Screen_MiniGameYellowVictory& i_Screen, bool i_IsWatching) {
            return std::vector{i_IsWatching ? i_Screen.m_ClaimRV : i_Screen.m_ClaimSimple};
        });
}

// Covers the same screens as PassFlowScreen; a screen added to one needs adding to the other, or
// it would be reported but not passed.
bool IsFlowScreenOpen() {
    return opened<Screen_LevelFailedwithRevive>() || opened<Screen_LevelFailed>() || opened<Screen_DayCompleted>() ||
           opened<Screen_MiniGameCompleted>() || opened<Screen_MiniGameYellowVictory>() ||
           opened<Screen_AddCoinsRV>() || opened<Screen_MiniGameRV>();
}

// Handles one screen and returns when it has closed. If several are open, the order of the tests
// decides which goes first; if none is, it ends at once.
Routine PassFlowScreen(Finger& i_Finger, eVideos i_Videos) {
    if (opened<Screen_LevelFailedwithRevive>())
        co_await AnswerRevive(i_Finger, i_Videos);
    else if (opened<Screen_LevelFailed>())
        co_await RetryMission(i_Finger);
    else if (opened<Screen_DayCompleted>())
        co_await FinishDay(i_Finger, i_Videos);
    else if (opened<Screen_MiniGameCompleted>())
        co_await ClaimMission(i_Finger, i_Videos);
    else if (opened<Screen_MiniGameYellowVictory>())
        co_await ClaimSideVictory(i_Finger, i_Videos);
    else if (opened<Screen_AddCoinsRV>())
        co_await AnswerCoinOffer(i_Finger, i_Videos);
    else if (opened<Screen_MiniGameRV>())
        co_await AnswerVideoQuestion(i_Finger, i_Videos);
}

bool IsChatOpen() {
    return Scene::Find<ChatMaster>();
}

Routine PlayChat(Finger& i_Finger, bool i_ToWin) {
    co_await i_Finger.WaitUntil("a chat opens", IsChatOpen);
    i_Finger.Note("chatting");
    const Ref<ChatMaster> chat(Scene::Find<ChatMaster>());
    // The flag is shared with the callback, which holds its own reference, so it outlives
    // whichever of the two ends first.
    const auto isOver = std::make_shared<bool>(false);
    const auto subscription = chat->OnCompleted.Subscribe([isOver] { *isOver = true; });
    // Completion, the chat going away and its being switched off each end the loop.
    while (!*isOver && chat && chat->IsActiveAndEnabled()) {
        const std::vector<std::string> answers = chat->Dialogues()->GetChoices();
        // With fewer than two answers there is nothing to choose. Otherwise the second is taken
        // only when the first cannot lead to the wanted result, and it is not itself checked.
        const bool takesFirst = answers.size() < 2 || canLeadTo(*chat->Dialogues(), answers[0], i_ToWin);
        const std::vector wanted{(takesFirst ? chat->m_Button01 : chat->m_Button02)->Button};
        co_await tapAny(i_Finger, wanted);
    }
    subscription->Release();
}

} // namespace Cellblock
