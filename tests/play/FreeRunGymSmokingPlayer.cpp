#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDoorway.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/DangerousSmokingV2.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/GymFreeWalkController.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/MiniGameGym.h"
#include "minigames/yard/gym/Treadmill.h"
#include "play/FreeRunPlayer.h"
#include "play/GymPlayer.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;

Ref<Marker> shown(Ref<Marker> i_Marker) {
    return i_Marker && i_Marker->Object().IsActiveInHierarchy() ? i_Marker : nullptr;
}

const MarkerDoorway* doorway(bool i_IntoTheGym) {
    for (const MarkerDoorway* door : Scene::FindAll<MarkerDoorway>()) {
        if ((door->m_FarSide->Position().x > door->m_Marker->Object().Position().x) == i_IntoTheGym) return door;
    }
    return nullptr;
}

/// The gym stands far off from the rest of the jail: near where its door leads, he is in it.
bool isInGym() {
    const MarkerDoorway* in = doorway(true);
    const PlayerMoveController* player = SteerablePlayer();
    return in && player && Distance(player->Object().Position(), in->m_FarSide->Position()) < 30;
}

/// Through whichever door leads where he wants to be, once its marker shows.
Routine goThrough(Finger& i_Finger, bool i_IntoTheGym) {
    const MarkerDoorway* door = doorway(i_IntoTheGym);
    if (door && shown(door->m_Marker) && SteerablePlayer()) co_await WalkToMarker(i_Finger, door->m_Marker);
}

/// Out of the gym, changing back at the lockers first, as the day after the workout begins there.
Routine leaveGym(Finger& i_Finger) {
    const GymFreeWalkController* gym = Scene::Find<GymFreeWalkController>();
    if (!gym || !SteerablePlayer()) co_return;
    if (gym->StateProgression() == GymFreeWalkController::eStateProgression::WalkInGym) {
        if (const Ref<Marker> locker = shown(gym->m_LockerData.MarkerData.Marker))
            co_await WalkToMarker(i_Finger, locker);
    } else if (gym->StateProgression() == GymFreeWalkController::eStateProgression::WaitPlayer) {
        co_await goThrough(i_Finger, false);
    }
}

bool isCopComing(const DangerousSmokingV2& i_Part) {
    constexpr float k_TooNear = 5.6f; ///< metres: his sight, and what he walks while one reacts
    for (const Ref<CharacterDangerousSmokingCop>& cop : i_Part.Cops()) {
        const Vec3 toPlayer = i_Part.PlayerPosition() - cop->Object().Position();
        if (Length(toPlayer) < k_TooNear && Dot(cop->Object().Forward(), toPlayer) > 0) return true;
    }
    return false;
}

Routine smoke(Finger& i_Finger, const DangerousSmokingV2& i_Part, bool i_IsCareful) {
    using enum DangerousSmokingV2::eStateProgression;
    if (i_Part.StateProgression() == Tutorial) {
        co_await i_Finger.Tap("GotIt");
        co_return;
    }
    if (i_Part.StateProgression() != MiniGame || !i_Part.CanSmoke()) co_return;
    const bool isToSmoke = isCopComing(i_Part) != i_IsCareful;
    if (isToSmoke == i_Part.IsSmoke()) co_return;
    co_await i_Finger.React();
    if (isToSmoke) {
        co_await i_Finger.Press(ScreenAt(0.7f, 0.25f));
    } else {
        co_await i_Finger.Release();
    }
}

const DangerousSmokingV2* smokeUnderWay() {
    const DangerousSmokingV2* part = Scene::Find<DangerousSmokingV2>();
    return part && part->StateProgression() != DangerousSmokingV2::eStateProgression::WaitStart ? part : nullptr;
}

const GymFreeWalkController* exerciseUnderWay() {
    const GymFreeWalkController* gym = Scene::Find<GymFreeWalkController>();
    return gym && gym->StateProgression() == GymFreeWalkController::eStateProgression::MiniGame ? gym : nullptr;
}

template <class TExercise>
const TExercise& exercise(const GymFreeWalkController& i_Gym) {
    for (const auto& entry : i_Gym.m_MiniGames)
        if (const auto* found = dynamic_cast<const TExercise*>(entry.MiniGame.Get())) return *found;
    throw std::runtime_error("the gym lacks an exercise");
}

/// An exercise of the open gym: its question is declined, and one that has begun is played to its end.
Routine playExercise(Finger& i_Finger, const GymFreeWalkController& i_Gym) {
    if (Visible("No")) {
        co_await i_Finger.Tap("No");
        co_return;
    }
    co_await PlayExercise(i_Finger, exercise<Treadmill>(i_Gym), exercise<Kettlebell>(i_Gym),
                          exercise<GymBarbell>(i_Gym));
}

/// Into the gym for the morning's workout, which then plays as the gym level's does.
Routine winGym(Finger& i_Finger) {
    const MiniGameGym* workout = Scene::Find<MiniGameGym>();
    if (const DangerousSmokingV2* part = smokeUnderWay()) {
        co_await smoke(i_Finger, *part, true);
    } else if (!workout) {
        co_await WinFreeRun(i_Finger); // the morning's workout is not in this stage
    } else if (isInGym() || workout->StateProgression() != MiniGameGym::eStateProgression::GotoMarker) {
        co_await WinGymTreadmill(i_Finger);
    } else {
        co_await goThrough(i_Finger, true);
    }
}

Routine playSmoking(Finger& i_Finger, bool i_IsCareful) {
    if (const DangerousSmokingV2* part = smokeUnderWay()) {
        co_await smoke(i_Finger, *part, i_IsCareful);
    } else if (isInGym()) {
        co_await leaveGym(i_Finger);
    } else if (i_IsCareful) {
        co_await WinFreeRun(i_Finger);
    } else {
        co_await LoseFreeRun(i_Finger);
    }
}

/// Smokes while the cop is far off or has his back turned.
Routine winSmoking(Finger& i_Finger) {
    return playSmoking(i_Finger, true);
}

/// Smokes in his face.
Routine loseSmoking(Finger& i_Finger) {
    return playSmoking(i_Finger, false);
}

} // namespace

bool IsSideTracked() {
    return smokeUnderWay() || exerciseUnderWay() || isInGym();
}

Routine PlaySideTrack(Finger& i_Finger) {
    if (const DangerousSmokingV2* part = smokeUnderWay()) {
        co_await smoke(i_Finger, *part, true);
    } else if (const GymFreeWalkController* gym = exerciseUnderWay()) {
        co_await playExercise(i_Finger, *gym);
    } else {
        co_await leaveGym(i_Finger);
    }
}

const RegisteredFreeRunPlayer k_Gym{eKind::GymTreadmill, winGym};
const RegisteredFreeRunPlayer k_Smoking{eKind::DangerousSmoking, winSmoking, loseSmoking};

} // namespace Cellblock
