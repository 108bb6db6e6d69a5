#include "content/levels/exittoyard/ExitToYardDay3Level.h"

#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/sets/Gym.h"
#include "minigames/yard/exittoyard/Day3GotoYard.h"

namespace Cellblock {
namespace {

constexpr Vec3 k_Start{2.6f, 0, 3.6f}; ///< by the bench, where the morning ended
constexpr Vec3 k_AtDoor = Gym::k_YardDoor + Vec3(-1.1f, 0, 0);

} // namespace

void BuildExitToYardDay3(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day3GotoYard>();
    level.IsAutoNextStart = true;
    const Gym gym = BuildGym(i_Root);

    const auto player = AddPlayer(i_Root, k_Start, -120);
    player.Character.m_SkinName = Outfits::k_PlayerGym;
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_Day2MainCameraController = gym.Zones;
    level.m_Locker = gym.Lockers;
    level.m_LockerMarker = AddLockerMarker(i_Root, k_Start);

    // The walk out leads through the yard's trigger, which lies across it well beyond the marker.
    level.m_Marker = AddWayOutMarker(i_Root, "ExitMarker", k_AtDoor, 90, Gym::k_AtLockers);
    level.m_Marker->m_Target =
        AddPath(i_Root, "ThroughTheDoor", {Gym::k_YardDoor, Gym::k_YardDoor + Vec3(6, 0, 0)}, 90);
    level.m_ExitToYardTrigger = AddTriggerBox(i_Root, "Yard", Gym::k_YardDoor + Vec3(2.4f, 0, 0), {0.6f, 2, 3});
    level.m_DelayToCompleted = 0.8f;
}

} // namespace Cellblock
