#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "hub/freerun/FreeRunV2.h"
#include "hub/freerun/MarkerFreeRunV2Exit.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"
#include "play/BaseballPlayer.h"
#include "play/CleanTheFloorPlayer.h"
#include "play/FlowScreens.h"
#include "play/FreeRunPlayer.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eType = MarkerFreeRunV2Exit::eType;

/// The side game that the free run has loaded in place of the jail or the yard, or null.
const MiniGameBase* loadedGame() {
    const FreeRunV2* level = Scene::Find<FreeRunV2>();
    if (!level) return nullptr;
    for (const SceneObject* child : level->Object().Children()) {
        if (const auto* game = child->Get<MiniGameBase>(); game && child->IsActiveInHierarchy()) return game;
    }
    return nullptr;
}

Ref<Marker> shown(Ref<Marker> i_Marker) {
    return i_Marker && i_Marker->Object().IsActiveInHierarchy() ? i_Marker : nullptr;
}

/// Where a stranger goes, following the arrows: to the mission's green marker if it is here, else home if the day's
/// walk is done, else through the gate to the other stage.
Ref<Marker> goal() {
    for (const GreenMiniGameController* green : Scene::FindAll<GreenMiniGameController>()) {
        if (Ref<Marker> marker = shown(green->m_Marker)) return marker;
    }
    for (const eType type : {eType::NextLevel, eType::Stage}) {
        for (const MarkerFreeRunV2Exit* exit : Scene::FindAll<MarkerFreeRunV2Exit>()) {
            if (exit->m_Type != type) continue;
            if (Ref<Marker> marker = shown(exit->m_Marker)) return marker;
        }
    }
    return nullptr;
}

/// With no marker in sight he may stand by the gate he came through, whose marker shows only once he is clear of it:
/// he steps back from it the way he came in.
Routine stepOffTheGate(Finger& i_Finger) {
    const PlayerMoveController* player = SteerablePlayer();
    for (const MarkerFreeRunV2Exit* exit : Scene::FindAll<MarkerFreeRunV2Exit>()) {
        if (exit->m_Type != eType::Stage || !exit->m_Marker || exit->m_Marker->Object().IsActiveSelf()) continue;
        const Vec3 at = exit->m_Marker->Object().Position();
        const SceneObject& path = *exit->m_Marker->Target();
        const Vec3 into = (path.Children().empty() ? path : *path.Children().back()).Position() - at;
        if (Distance(at, player->Object().Position()) > exit->m_DistanceToShowMarker) continue;
        co_return co_await SteerTo(i_Finger, at - Normalized(WithY(into, 0)) * (exit->m_DistanceToShowMarker + 1));
    }
    co_await NextFrame{};
}

/// A sweep that a side visit has begun, once it has, and until its way out.
const CleanTheFloorV2* sweepUnderWay() {
    using enum CleanTheFloorV2::eStateProgression;
    const CleanTheFloorV2* part = Scene::Find<CleanTheFloorV2>();
    return part && part->StateProgression() != WaitStart && part->StateProgression() != Completed ? part : nullptr;
}

/// A side visit that he has stepped into and paid for is played to its end: the floor swept, the rivals hit.
Routine playVisit(Finger& i_Finger, const CleanTheFloorV2& i_Sweep) {
    using enum CleanTheFloorV2::eStateProgression;
    if (i_Sweep.StateProgression() == MiniGame)
        co_await SweepNearestLitter(i_Finger);
    else if (CanTap("GotIt"))
        co_await i_Finger.Tap("GotIt");
    else
        co_await NextFrame{};
}

Routine play(Finger& i_Finger, bool i_ToWin) {
    if (IsSideTracked()) {
        co_await PlaySideTrack(i_Finger);
    } else if (const CleanTheFloorV2* sweep = sweepUnderWay()) {
        co_await playVisit(i_Finger, *sweep);
    } else if (const Baseball* round = BaseballRoundUnderWay()) {
        co_await PlayBaseballRound(i_Finger, *round);
    } else if (const MiniGameBase* game = loadedGame()) {
        const LevelPlayer& player = LevelPlayerOf(game->MiniGameType());
        co_await (i_ToWin || !player.Lose ? player.Win : player.Lose)(i_Finger);
    } else if (IsChatOpen()) {
        co_await PlayChat(i_Finger, i_ToWin);
    } else if (SteerablePlayer()) {
        if (const Ref<Marker> marker = goal())
            co_await WalkToMarker(i_Finger, marker);
        else
            co_await stepOffTheGate(i_Finger);
    }
}

const LevelPlayer& aboutNow() {
    return FreeRunPlayerOf(GameConfig::Instance().Levels.GetCurentMiniGame().FreeRunGameType);
}

/// Hands over to the player of what the current free-run level is about.
Routine winFreeRunV2(Finger& i_Finger) {
    return aboutNow().Win(i_Finger);
}

Routine loseFreeRunV2(Finger& i_Finger) {
    const LevelPlayer& player = aboutNow();
    return (player.Lose ? player.Lose : player.Win)(i_Finger);
}

} // namespace

Routine WinFreeRun(Finger& i_Finger) {
    return play(i_Finger, true);
}

Routine LoseFreeRun(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{eKind::FreeRunV2, winFreeRunV2, loseFreeRunV2};
const RegisteredFreeRunPlayer k_BossCall{eKind::PhoneBoss, WinFreeRun, LoseFreeRun};
const RegisteredFreeRunPlayer k_GoToRoom{eKind::GoToRoom, WinFreeRun};
const RegisteredFreeRunPlayer k_Kitchen{eKind::Day04CutTheFood, WinFreeRun, LoseFreeRun};
const RegisteredFreeRunPlayer k_MailRoom{eKind::Day5SortLetters, WinFreeRun, LoseFreeRun};
const RegisteredFreeRunPlayer k_DayRoom{eKind::CleanTheFloor, WinFreeRun, LoseFreeRun};
const RegisteredFreeRunPlayer k_Records{eKind::Day05MasterThief, WinFreeRun, LoseFreeRun};
const RegisteredFreeRunPlayer k_Sneak{eKind::StealthMaster, WinFreeRun, LoseFreeRun};
const RegisteredFreeRunPlayer k_Storage{eKind::Storage, WinFreeRun, LoseFreeRun};
const RegisteredFreeRunPlayer k_Warehouse{eKind::StealPackage, WinFreeRun};

} // namespace Cellblock
