#pragma once

#include "content/kit/Cameras.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/Locker.h"

namespace Cellblock {

class Treadmill;

/// The prison gym, seen from its open south side. Lockers line the west wall, the three machines stand before the
/// mirrors of the north wall, a door in the east wall leads out to the yard and one in the north-west corner back to
/// the cells.
///
///        [cells]  mirrors  mirrors  mirrors
///      lockers  treadmill  kettlebell  bench   |
///      lockers                          door to the yard
///               mats        bag  bars          |
struct Gym {
    // Where one can walk, as (x, z).
    static constexpr Rect k_Floor{{-6, -3}, {6, 8}};

    // Places on the floor; machines face -z unless said otherwise.
    static constexpr Vec3 k_Entrance{-1.2f, 0, -1.6f}; ///< where the gym level starts
    static constexpr Vec3 k_AtLockers{-3.1f, 0, 0.3f}; ///< a marker's place, clear of the doors
    static constexpr Vec3 k_Lockers{-5.75f, 0, 2}; ///< the middle of the row, which faces +x
    static constexpr Vec3 k_Treadmill{-2.4f, 0, 5.3f};
    static constexpr Vec3 k_Kettlebell{0.9f, 0, 4.6f};
    static constexpr Vec3 k_Bench{3.9f, 0, 5.2f}; ///< lengthwise along x, its head end to +x
    static constexpr Vec3 k_YardDoor{6, 0, 1.6f}; ///< the middle of the doorway
    static constexpr Vec3 k_CellsDoor{-3.6f, 0, 8}; ///< the middle of the doorway
    static constexpr Vec3 k_PunchingBag{3.4f, 0, -1.4f};
    static constexpr Vec3 k_Boxer{2.7f, 0, -1.6f}; ///< the onlooker who stands by the bag

    static constexpr float k_TreadmillDeck = 0.22f; ///< metres: the belt's height
    static constexpr float k_BenchHeight = 0.45f; ///< metres

    static constexpr Shot k_Follow{.Pitch = 46, .Distance = 9.5f, .Lift = 1};

    SceneObject& Root;
    /// "InCell", a view of the whole gym from its entrance, and "Gym", which follows the player.
    UniversalMainCameraController& Zones;
    Cellblock::Locker& Lockers; ///< four doors, facing +x
    SceneObject& Treadmill; ///< a root whose belt runs as fast as the treadmill it is given says
    SceneObject& KettlebellStand; ///< with the kettlebell on it, as the child "Kettlebell"
    SceneObject& Bench; ///< with the bar on its rack, as the child "Bar"
    SceneObject& Onlookers;
};

Gym BuildGym(SceneObject& i_Parent);

/// The marker before the lockers, for a walk that starts at that point, with arrows that lead to it and sink with it.
Marker& AddLockerMarker(SceneObject& i_Parent, Vec3 i_From);
/// A marker with arrows that lead to it from that point, hidden until the player has changed.
Marker& AddWayOutMarker(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw, Vec3 i_From);

/// Makes the gym's belt run at the speed of that treadmill.
void DriveBelt(const Gym& i_Gym, Treadmill& i_Treadmill);

} // namespace Cellblock
