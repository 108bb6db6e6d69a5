#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"
#include "minigames/stealth/stealthmaster/Screen_Day3_StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

#include <algorithm>

namespace Cellblock {
namespace {

using Guard = CharacterStealthMasterEnemy;

constexpr float k_Behind = 0.5f; ///< metres behind a guard's back to make for
constexpr float k_Watched = 3.4f; ///< metres from a guard within which he may turn and see
constexpr float k_Wide = 0.55f; ///< the cosine of the widest angle off a guard's nose that is still in his sight
constexpr float k_Patience = 0.4f; ///< seconds of one dash before looking again
constexpr float k_InSight = 2.4f; ///< metres ahead of a guard: in his sight, and beyond the knife's reach
constexpr float k_OutOfReach = 1.4f; ///< metres ahead of a guard beyond which the knife does not reach him

StealthMaster& level() {
    return *Scene::Find<StealthMaster>();
}

Vec3 here() {
    return level().m_Player->Object().Position();
}

int stage() {
    using enum StealthMaster::eStateProgression;
    switch (level().StateProgression()) {
    case MiniGame_1: return 0;
    case MiniGame_2: return 1;
    case MiniGame_3: return 2;
    case MiniGame_4: return 3;
    default: return -1;
    }
}

bool isStanding(const Guard& i_Guard) {
    return i_Guard.Object().IsActiveInHierarchy() && i_Guard.State() == Guard::eState::Idle;
}

/// The cosine of the angle between a guard's nose and the player.
float facing(const Guard& i_Guard) {
    Vec3 toPlayer = here() - i_Guard.Object().Position();
    toPlayer.y = 0;
    return Dot(i_Guard.Object().Forward(), Normalized(toPlayer));
}

/// The nearest guard of the stage who still stands.
const Guard* nextGuard() {
    const Guard* nearest = nullptr;
    for (const Ref<Guard>& guard : level().StageEnemies(stage()))
        if (guard && isStanding(*guard) &&
            (!nearest || Distance(guard->Object().Position(), here()) < Distance(nearest->Object().Position(), here())))
            nearest = guard.Get();
    return nearest;
}

/// How far a guard sees straight ahead, low down, before a wall or cover stands in the way.
float clearAhead(const Guard& i_Guard) {
    const SceneObject& looker = i_Guard.Object();
    for (const RayHit& hit : Physics::RaycastAll({looker.Position() + k_Up * 0.5f, looker.Forward()}, k_InSight + 1))
        if (!hit.Collider->IsTrigger() && !hit.Object->GetInParent<CharacterController>()) return hit.Distance;
    return k_InSight + 1;
}

/// Whether a wall or cover stands on the straight way there.
bool isBlocked(Vec3 i_Goal) {
    const Vec3 way = WithY(i_Goal - here(), 0);
    for (const RayHit& hit : Physics::RaycastAll({here() + k_Up * 0.5f, Normalized(way)}, Length(way)))
        if (!hit.Collider->IsTrigger() && !hit.Object->GetInParent<CharacterController>()) return true;
    return false;
}

Routine dash(Finger& i_Finger, Vec3 i_Place) {
    // A press that went to a panel on its way out moves nobody: lift the finger and press again.
    if (i_Finger.IsDown() && !level().m_Player->IsWalk()) co_await i_Finger.Release();
    const Vec3 goal = Scene::Find<NavMesh>()->NearestPoint(i_Place).value_or(i_Place); // not into a wall
    if (isBlocked(goal)) co_return co_await SteerTo(i_Finger, goal, 0.3f);
    const float giveUp = Time::RealNow() + k_Patience;
    while (level().m_PlayerMoveController->InputWorks() && Distance(here(), goal) > 0.15f && Time::RealNow() < giveUp)
        co_await SteerAlong(i_Finger, goal - here());
}

/// Taps away the info panel that is up, if one is: one that is on its way in or out may not take a tap.
Routine closePanels(Finger& i_Finger) {
    co_await i_Finger.Release();
    const auto* screen = Scene::Find<Screen_Day3_StealthMaster>();
    if (!screen) co_return;
    for (const Screen_MiniGameBase::InfoScreenData& panel : screen->m_InfoScreenData)
        if (!panel.IsClosed && panel.Button && TapPointOf(&panel.Button->Object()))
            co_return co_await i_Finger.Tap(panel.Button->Object());
}

Routine goForBoss(Finger& i_Finger) {
    const StealthMasterBoss& boss = *level().m_Boss;
    const Vec3 at = boss.Object().Position();
    if (stage() == 3 && !boss.IsHitEnabled) { // the knife would pass him by: wait a step away until it would not
        if (Distance(at, here()) < 2.5f) co_return co_await i_Finger.Release();
        co_return co_await SteerTo(i_Finger, at + Normalized(here() - at) * 2.f, 0.3f);
    }
    co_await SteerTo(i_Finger, at, 0.3f); // round the wall, through the gap he took
}

} // namespace

/// Creeps up behind each guard of the stage while his back is turned, stabs him, and goes on to the boss; in the last
/// stage it waits for the boss to stand his ground before going for him.
Routine WinStealthMaster(Finger& i_Finger) {
    if (!level().m_PlayerMoveController->InputWorks()) co_return co_await closePanels(i_Finger);
    if (const Guard* guard = nextGuard()) {
        const float cosine = facing(*guard);
        const Vec3 at = guard->Object().Position();
        if (cosine < -0.2f) co_return co_await dash(i_Finger, at - guard->Object().Forward() * k_Behind);
        if (Distance(at, here()) < k_Watched && cosine > k_Wide - 0.35f)
            co_return co_await dash(i_Finger, here() + Normalized(here() - at)); // back off out of his sight
        co_return co_await i_Finger.Release();
    }
    co_await goForBoss(i_Finger);
}

/// Walks into the nearest guard's sight and stays there, out of the knife's reach, so as not to stab him by chance;
/// with nobody left in the stage it goes on to the next.
Routine LoseStealthMaster(Finger& i_Finger) {
    if (!level().m_PlayerMoveController->InputWorks()) co_return co_await closePanels(i_Finger);
    const Guard* guard = nextGuard();
    if (!guard) co_return co_await goForBoss(i_Finger);
    // As far into his sight as it reaches past the cover in front of him, if that is beyond the knife's reach.
    const float inSight = std::min(k_InSight, clearAhead(*guard) - 0.5f);
    if (inSight < k_OutOfReach) co_return co_await i_Finger.Release();
    co_await dash(i_Finger, guard->Object().Position() + guard->Object().Forward() * inSight);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::StealthMaster, WinStealthMaster, LoseStealthMaster};

} // namespace Cellblock
