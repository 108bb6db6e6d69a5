/*
 * Plays the cell one small action at a time. WinRoom looks at the room after a short reaction,
 * does one thing that suits it and returns, so a whole visit takes many runs. A tappable button
 * from wantedButton comes first, then whatever the room's state asks for, and when the room is
 * idle chooseWhereToGo picks a spot. UseSpot does the walking and the tapping of the prompt for
 * most of those spots. Nothing is remembered between runs: each decision is read afresh from the
 * game.
 */
#include "play/RoomPlayer.h"

#include "engine/ui/Button.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/arcade/ArcadeMachineRoot.h"
#include "hub/room/Prizes.h"
#include "hub/welcome/ButtonInteractiveObject.h"
#include "hub/welcome/Screen_Welcome.h"
#include "minigame/markers/Marker.h"
#include "play/ArcadePlayer.h"
#include "play/FlowScreens.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"
#include "services/ads/AdsManager.h"

namespace Cellblock {
namespace {

using eSpot = WelcomeRoomActiveObjects::eType;

constexpr float k_SmokingTime = 4.5f, k_ReadingTime = 1; ///< seconds
constexpr float k_SettlingTime = 0.8f; ///< seconds for a prompt to pop in and the camera to stop
constexpr int k_ArcadeScore = 5; ///< hits to land before letting the brawler end

/// On the morning that the cabinet opens, between missions, someone who has never played it has a go.
bool wantsAGame() {
    const GameConfig& config = GameConfig::Instance();
    // The wish ends once a score above zero is stored. Until then a visit to the cabinet leads to
    // another game, which is why playArcade must see that the score is kept.
    return GameManager::Instance().GameState == eGameState::Idle && config.Settings.ArcadeMachine.IsOpen() &&
           config.Levels.Day() == config.Settings.ArcadeMachine.Day && config.Levels.MissionIndex() == 0 &&
           StorageManager::Instance().ArcadeMachineHightscore() == 0;
}

/// Pays, lands a few hits, and then lets the brawler win, so that the score is kept.
Routine playArcade(Finger& i_Finger) {
    using eCabinet = ArcadeMachineRoot::eState;
    const ArcadeMachineRoot& cabinet = *Scene::Find<ArcadeMachineRoot>();
    if (cabinet.State() == eCabinet::Menu && wantsAGame()) {
        // Coins are preferred, and the video is the way in when the coin button is not active.
        const bool canPay = cabinet.Object().FindDescendant("ArcadePlayCoins", eSearch::ActiveOnly);
        co_return co_await TapArcadeButton(i_Finger, canPay ? "ArcadePlayCoins" : "ArcadePlayVideo");
    }
    // Reached when no game is wanted, for example back in the menu after the first score has been
    // stored.
    if (cabinet.State() == eCabinet::Menu) co_return co_await LeaveArcade(i_Finger);
    if (cabinet.State() == eCabinet::Game && cabinet.Score() < k_ArcadeScore)
        co_return co_await BrawlUntil(i_Finger, k_ArcadeScore);
    // From the fifth hit on he stops fighting and just lets frames pass, as he does in states
    // other than the menu and the game.
    co_await NextFrame{};
}

/// After a moment's thought, if it is still there.
Routine tapIfThere(Finger& i_Finger, const char* i_Button) {
    i_Finger.Note(std::string("going for ") + i_Button);
    co_await i_Finger.React();
    // The point is looked up after the reaction, so a button that has moved is tapped where it is
    // now.
    if (const std::optional<Vec2> point = TapPointOf(i_Button)) co_await i_Finger.Tap(*point);
}

// The order of the list is the order of preference; null means that none can be tapped.
const char* firstReachable(std::initializer_list<const char*> i_Buttons) {
    const auto found = std::ranges::find_if(i_Buttons, [](const char* i_Name) { return CanTap(i_Name); });
    return found != i_Buttons.end() ? *found : nullptr;
}

const char* wantedButton() {
    // The whole first list is passed over unless a rewarded video is loaded. With both
    // "WatchVideo" and "NoVideo" in reach, a loaded video means the former, and otherwise the
    // latter is taken.
    if (AdsManager::Instance().IsRewardVideoLoaded()) {
        if (const char* offer = firstReachable(
                {"WatchVideo", "ClaimablePrize", "ClaimPrize", "ClaimPrizes", "AnswerForVideo", "SmokeForVideo"}))
            return offer;
    }
    return firstReachable({"NoVideo", "BackToVault", "AnswerCall", "SmokeYes"});
}

// The order of the checks is the order of importance: a boss's call, a smoke, the cabinet, and
// last the door or the bed.
Routine chooseWhereToGo(Finger& i_Finger, const Room& i_Room) {
    const Marker& call = *i_Room.m_PhoneCallData.MarkerStory;
    if (call.Object().IsActiveSelf() && i_Room.IsHaveBossCall()) return SteerTo(i_Finger, call.Object().Position());
    // Without cigarettes or a loaded video the smoking corner would lead to nothing but a refusal,
    // so it is left out.
    const bool canSmoke =
        IsPrizeClaimed(GameConstants::eItemType::Cigs) || AdsManager::Instance().IsRewardVideoLoaded();
    if (canSmoke && i_Room.m_SmokeData.Root->IsActiveSelf()) return UseSpot(i_Finger, eSpot::Smoke);
    if (wantsAGame()) return UseSpot(i_Finger, eSpot::ArcadeMachine);
    return UseSpot(i_Finger, GameManager::Instance().GameState == eGameState::Idle ? eSpot::LevelDoor : eSpot::Bed);
}

} // namespace

Routine UseSpot(Finger& i_Finger, eSpot i_Spot) {
    const WelcomeRoomActiveObjects& spot = *Scene::Find<Room>()->FindSpot(i_Spot);
    // A spot that is not working is no error: the turn ends here and a later one may choose
    // differently.
    if (!spot.IsWork) co_return;
    Ref<SceneObject> button;
    for (const auto& prompt : Scene::Find<Screen_Welcome>()->m_SimpleScreenData.m_InteractiveObjectButtons)
        if (prompt->Type == i_Spot) button = prompt->Button->Object();

    // The prompt's tap point is looked up twice: here to see whether a walk is needed, and again
    // after the settling time, since the prompt may have appeared or moved by then. If there is
    // still none, nothing is tapped.
    if (!TapPointOf(button.Get())) co_await SteerTo(i_Finger, spot.Object().Position());
    co_await RealSeconds{k_SettlingTime};
    if (const std::optional<Vec2> point = TapPointOf(button.Get())) co_await i_Finger.Tap(*point);
}

Routine WinRoom(Finger& i_Finger) {
    using enum Room::eStateProgression;
    // The reaction comes before anything is read, so that the choice rests on the room as it is
    // afterwards. The room may even be gone by then.
    co_await i_Finger.React();
    const Room* room = Scene::Find<Room>();
    if (!room || Visible("NewDay")) co_return;
    // The night that falls into the dream plays itself, and leaves him nothing to touch.
    if (GameConfig::Instance().Levels.GetCurentMiniGame().Room.IsToHitMaster) co_return;
    const Room::eStateProgression state = room->StateProgression();

    if (const char* button = wantedButton()) {
        co_await tapIfThere(i_Finger, button);
    } else if (state == RestInBed || state == SitOnToilet) {
        co_await i_Finger.Tap(ScreenAt(0.5f, 0.45f));
    } else if (state == ArcadeMachine) {
        co_await playArcade(i_Finger);
    } else if (state == PrizePlace) {
        co_await RealSeconds{k_ReadingTime};
        // A prize or an offer may have turned up while he was reading. The vault then stays open,
        // and the next run takes the button.
        if (!wantedButton()) co_await tapIfThere(i_Finger, "CloseVault");
    } else if (state == Smoke) {
        co_await RealSeconds{k_SmokingTime};
        co_await tapIfThere(i_Finger, "StopSmoking");
    } else if (state == PrepareToSmoke) {
        // Comes to this only if wantedButton found no way to say yes: "SmokeYes" out of reach, and
        // "SmokeForVideo" too or no video loaded.
        co_await tapIfThere(i_Finger, "SmokeNo");
    } else if (state == PhoneCall && IsChatOpen()) {
        co_await PlayChat(i_Finger, true);
    } else if (state == Idle && SteerablePlayer()) {
        // The smoking corner opens at the first touch.
        if (!room->FindSpot(eSpot::Smoke)->IsWork) co_await i_Finger.Tap(ScreenAt(0.5f, 0.45f));
        // The tap above takes time, in which the scene may change, so the room is looked up again
        // instead of trusting the earlier pointer.
        if (const Room* still = Scene::Find<Room>()) co_await chooseWhereToGo(i_Finger, *still);
    }
}

// The cell has a routine for winning but none for losing.
const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Room, WinRoom};

} // namespace Cellblock
