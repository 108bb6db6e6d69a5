/*
 * Lays out the walk on the gym set: one player, a marker at the lockers and one at the door to the
 * cells, all handed to the level component.
 */
#include "content/levels/day3walks/Day3GotoCellAfterGymLevel.h"

#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/sets/Gym.h"
#include "minigames/stealth/day3walks/Day3GotoCell.h"

namespace Cellblock {
namespace {

constexpr Vec3 k_Start = Gym::k_YardDoor + Vec3(-1, 0, 0); ///< just in from the yard
constexpr Vec3 k_AtCellsDoor = Gym::k_CellsDoor + Vec3(0, 0, -1.1f);

} // namespace

void BuildDay3GotoCellAfterGym(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day3GotoCell>();
    level.IsAutoNextStart = true;
    const Gym gym = BuildGym(i_Root);

    // The yaw of -90 faces him along -x, the way k_Start is offset, so his back is to the yard
    // door.
    const auto player = AddPlayer(i_Root, k_Start, -90);
    player.Character.m_SkinName = Outfits::k_PlayerGym;
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_Day2MainCameraController = gym.Zones;
    level.m_Locker = gym.Lockers;
    level.m_LockerMarker = AddLockerMarker(i_Root, k_Start);
    level.m_Marker = AddWayOutMarker(i_Root, "ExitMarker", k_AtCellsDoor, 0, Gym::k_AtLockers);
}

} // namespace Cellblock
