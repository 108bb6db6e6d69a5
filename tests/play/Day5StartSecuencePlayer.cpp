#include "content/sets/CellBlock.h"
#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/day5start/Day5StartNote.h"
#include "minigames/stealth/day5start/Day5StartSequence.h"
#include "minigames/stealth/day5start/Day5StealKeys.h"
#include "minigames/stealth/day5start/StealKeyGuard.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eTheft = Day5StealKeys::eStateProgression;

constexpr float k_Behind = 1.05f; ///< metres behind a guard's back to make for
constexpr float k_Aside = 1.6f; ///< metres off the middle of the hallway, clear of a passing guard's view
constexpr float k_Watched = 2.8f; ///< metres from a guard within which his turn may show him the player
constexpr float k_Patience = 0.4f; ///< seconds of one dash before looking again

Day5StartSequence& level() {
    return *Scene::Find<Day5StartSequence>();
}

const Day5StealKeys& theft() {
    return *level().m_StealKeysData.Day5StealKeys;
}

Vec3 here() {
    return level().m_PlayerData.CharacterPlayerRun->Object().Position();
}

/// Positive when the player is ahead of the guard's nose.
float ahead(const StealKeyGuard& i_Guard) {
    return Dot(i_Guard.Object().Forward(), WithY(here() - i_Guard.Object().Position(), 0));
}

bool isWalking(const StealKeyGuard& i_Guard) {
    return i_Guard.Animator().GetBool("Walk");
}

Routine dash(Finger& i_Finger, Vec3 i_Goal) {
    const PlayerMoveController& mover = *level().m_PlayerData.PlayerMoveController;
    const float giveUp = Time::RealNow() + k_Patience;
    while (mover.InputWorks() && Distance(WithY(here(), 0), WithY(i_Goal, 0)) > 0.12f && Time::RealNow() < giveUp)
        co_await SteerAlong(i_Finger, WithY(i_Goal - here(), 0));
    if (i_Finger.IsDown()) co_await i_Finger.Release();
}

/// Whether his next point lies behind him, so that he turns round before he walks on.
bool isAboutToTurn(const StealKeyGuard& i_Guard) {
    const SceneObject& path = *i_Guard.m_Path;
    const Vec3 next = path.Child(i_Guard.m_MoveData.PathIndex % path.ChildCount()).Position();
    return Dot(i_Guard.Object().Forward(), WithY(next - i_Guard.Object().Position(), 0)) < 0.1f;
}

/// Where to stand now: away from a guard who stares, at the back of one who walks or stands with it to the player
/// and will not turn, and beside the way of one who comes on or is about to turn.
Vec3 placeFor(const StealKeyGuard& i_Guard) {
    for (const Ref<StealKeyGuard>& other : theft().m_StealKeyGuard)
        if (other->IsHaveAttention()) {
            const Vec3 away = WithY(here() - other->Object().Position(), 0);
            return here() + Normalized(away) * 1.5f;
        }
    const Vec3 at = i_Guard.Object().Position();
    if (ahead(i_Guard) < 0 && !isAboutToTurn(i_Guard)) return at - i_Guard.Object().Forward() * k_Behind;
    const float side = here().x < 0 ? -k_Aside : k_Aside;
    if (Distance(at, here()) < k_Watched || isWalking(i_Guard)) return {side, 0, here().z};
    return here();
}

Routine steal(Finger& i_Finger) {
    switch (theft().StateProgression()) {
    case eTheft::Tutorial: co_await i_Finger.Tap("GotIt"); break;
    case eTheft::MiniGame:
        for (const Ref<StealKeyGuard>& guard : theft().m_StealKeyGuard)
            if (guard->HaveKeys()) co_return co_await dash(i_Finger, placeFor(*guard));
        [[fallthrough]];
    default:
        if (i_Finger.IsDown()) co_await i_Finger.Release();
        co_await NextFrame{};
    }
}

} // namespace

/// Out of the cell to the note, reads it, and goes on to the hallway, where it lifts each guard's keys from behind.
Routine WinDay5StartSecuence(Finger& i_Finger) {
    using enum Day5StartSequence::eStateProgression;
    switch (level().StateProgression()) {
    case WalkToNote: co_await WalkToMarker(i_Finger, level().m_NoteData.Marker); break;
    case WalkToSteal:
        if (SteerablePlayer()) co_await WalkToMarker(i_Finger, level().m_StealKeysData.Marker);
        break;
    case MiniGame:
        if (theft().StateProgression() != eTheft::WaitStart) co_return co_await steal(i_Finger);
        if (CanTap("NoteOk")) co_return co_await i_Finger.Tap("NoteOk");
        if (i_Finger.IsDown()) co_await i_Finger.Release();
        co_await NextFrame{};
        break;
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day5StartSecuence, WinDay5StartSecuence};

} // namespace Cellblock
