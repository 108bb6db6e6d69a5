/*
 * Works the claw in the warehouse, one small step per run of WinStealPackage. Once the console is
 * reached and the card is read, playClaw asks aim for a meeting point with a green package, steer
 * pulls the lever towards it, and a tap on the button drops the claw when it is near enough. The
 * target is worked out anew each time, so errors in the forecast shrink as the claw gets closer.
 * One finger serves both lever and button, so it must let go of the first before it taps the
 * second.
 */
#include "minigame/markers/Marker.h"
#include "minigame/world/ButtonGO.h"
#include "minigames/stealth/stealpackage/ConveyorLine.h"
#include "minigames/stealth/stealpackage/JoystickGO.h"
#include "minigames/stealth/stealpackage/StealPackage.h"
#include "minigames/stealth/stealpackage/StealPackageMiniGame.h"
#include "minigames/stealth/stealpackage/StealPackageObject.h"
#include "minigames/stealth/stealpackage/WarehouseGrabMachine.h"
#include "minigames/stealth/stealpackage/WarehouseMachineInput.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

constexpr float k_Lead = 0.15f; ///< metres ahead of a package that the claw comes down
constexpr float k_Reach = 0.12f; ///< metres from the aim that count as over it
constexpr float k_DropTime = 0.3f; ///< seconds from the press until the claw is down

// Leaves out the height, so that distances are measured on the floor; the result's y is the
// world's z.
Vec2 flat(Vec3 i_Point) {
    return {i_Point.x, i_Point.z};
}

/// Where the claw should come down for the green package that it can reach first, if any.
std::optional<Vec2> aim(const WarehouseGrabMachine& i_Carriage) {
    const Vec2 claw = flat(i_Carriage.m_RootMove->Position());
    const SceneObject& rails = *i_Carriage.m_RootMove->Parent();
    std::optional<Vec2> best;
    float soonest = 1e9f;
    for (const ConveyorLine* line : Scene::FindAll<ConveyorLine>()) {
        const SceneObject& belt = *line->m_RootMove;
        for (int index = 0; index < belt.ChildCount(); ++index) {
            const auto* package = belt.Child(index).Get<StealPackageObject>();
            if (!package || !package->IsGood() || !package->Object().IsActiveInHierarchy()) continue;
            const Vec3 heading = belt.Forward() * line->m_Velocity;
            const Vec2 now = flat(package->Object().Position());
            // Travel to where the package is now, plus the drop. With the claw 1 m away at 2 m/s
            // that is 0.5 + 0.3 = 0.8 s; on a belt at 0.5 m/s the package moves 0.4 m, and the
            // lead makes the aim 0.55 m ahead of it.
            const float time = Distance(claw, now) / i_Carriage.m_Velocity + k_DropTime;
            const Vec2 there = now + flat(heading) * time + Normalized(flat(heading)) * k_Lead;
            // The limits of the carriage are in the space of its rails, so the point is taken
            // there before it is compared.
            const Vec3 local = rails.InverseTransformPoint({there.x, rails.Position().y, there.y});
            const auto& sides = i_Carriage.m_MoveSidesData;
            // Stops 0.3 short of the far end: with MaxX at 2, a point at 1.8 is turned down.
            if (local.x < sides.MinX || local.x > sides.MaxX - 0.3f) continue;
            if (time < soonest) {
                soonest = time;
                best = there;
            }
        }
    }
    return best;
}

Routine steer(Finger& i_Finger, const JoystickGO& i_Lever, Vec2 i_Towards) {
    // The first run only takes hold of the lever; the pull begins with the next, once the press
    // has been seen.
    if (!i_Finger.IsDown()) {
        co_await i_Finger.React();
        co_await i_Finger.Press(ScreenPointOf(i_Lever.m_Root->Position() + Vec3(0, 0.42f, 0)));
        co_return;
    }
    const float length = Length(i_Towards);
    // Full pull from two thirds of a metre, less when closer: 0.4 m gives 0.6 of the radius. The
    // floor of 0.2 keeps the claw moving on the last stretch.
    const float pull = std::clamp(length * 1.5f, 0.2f, 1.f) * i_Lever.m_RadiusPower;
    const Vec2 along = length > 0 ? i_Towards / length * pull : Vec2(0);
    // The pull is measured from the point where the lever was taken, not from its root.
    co_await i_Finger.MoveTo(ScreenPointOf(i_Lever.m_TapDownPosition + Vec3(along.x, 0, along.y)));
}

Routine playClaw(Finger& i_Finger, const StealPackageMiniGame& i_Part) {
    const auto* carriage = Scene::Find<WarehouseGrabMachine>();
    const JoystickGO& lever = *i_Part.m_Input->m_JoystickGO;
    // While the claw is grabbing he leaves the controls alone.
    if (carriage->m_State == WarehouseGrabMachine::eState::Grab) co_return co_await NextFrame{};
    const std::optional<Vec2> target = aim(*carriage);
    if (!target) {
        // With nothing in reach the lever is let go, so the claw is not driven on towards an old
        // target.
        if (i_Finger.IsDown()) co_await i_Finger.Release();
        co_return co_await NextFrame{};
    }
    const Vec2 towards = *target - flat(carriage->m_RootMove->Position());
    if (Length(towards) > k_Reach) co_return co_await steer(i_Finger, lever, towards);
    if (i_Finger.IsDown()) co_await i_Finger.Release();
    co_await i_Finger.Tap(ScreenPointOf(i_Part.m_Input->m_GrabButton->Object().Position()));
}

} // namespace

/// Walks to the console, reads the card, and steers the claw over each green package that it can reach.
Routine WinStealPackage(Finger& i_Finger) {
    using eStep = StealPackageMiniGame::eStateProgression;
    const auto* level = Scene::Find<StealPackage>();
    const auto* part = Scene::Find<StealPackageMiniGame>();
    // The level's own state is checked first: while it is idle he has yet to walk to the console,
    // and the part's state does not matter.
    if (level->StateStorage() == StealPackage::eStateStorage::Idle) {
        co_await WalkToMarker(i_Finger, level->m_MarkerMiniGame);
    } else if (part->StateProgression() == eStep::Tutorial) {
        co_await i_Finger.Tap("GotIt");
    } else if (part->StateProgression() == eStep::Play) {
        co_await playClaw(i_Finger, *part);
    } else if (part->StateProgression() == eStep::Victory && CanTap("Begin")) {
        co_await i_Finger.Tap("Begin");
    } else {
        // Gives the game a frame to move on, for example while "Begin" cannot be tapped yet after
        // a victory.
        co_await NextFrame{};
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::StealPackage, WinStealPackage};

} // namespace Cellblock
