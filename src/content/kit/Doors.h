#pragma once

#include "engine/animation/Animator.h"
#include "minigame/world/BasicRoomDoor.h"
#include "minigame/world/Locker.h"
#include "minigame/world/UniversalDoor.h"

/// Doors that work. Each stands with its middle on the position and its front to -z, and fills a `Building::Doorway`
/// or a gap in `Building::Bars` of the same width. A shut one stops the player, but not agents or scripted walks.
namespace Cellblock {

enum class eDoorLook { Steel, Barred };

struct DoorStyle {
    eDoorLook Look = eDoorLook::Steel;
    float Width = 1.4f; ///< metres
};

/// Swings back, towards +z, while the bool "IsOpen" or "Open" is set, or for good on the trigger "Open".
Animator& AddSwingDoor(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw = 0,
                       DoorStyle i_Style = {});
/// A swing door that opens for any character who comes near and has a collider.
UniversalDoor& AddAutomaticDoor(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw = 0,
                                DoorStyle i_Style = {});
/// Slides aside for the player: it backs out of its frame, then runs its own width along -x.
BasicRoomDoor& AddSlidingDoor(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw = 0,
                              DoorStyle i_Style = {eDoorLook::Barred});

/// A row of lockers to change at, each 0.7 m wide and 0.5 m deep. The character stands 1.2 m before the door, and is
/// hidden by a puff. The default skin is the gym wear.
Locker& AddLocker(SceneObject& i_Parent, Vec3 i_Position, float i_Yaw = 0, int i_DoorCount = 3);

} // namespace Cellblock
