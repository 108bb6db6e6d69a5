#pragma once

#include "content/kit/Model.h"
#include "content/sets/Classroom.h"

namespace Cellblock {

/// The corridor behind the classroom's side door, running east along x. Barred windows in its north wall look out onto
/// the yard, and one of them is filthy, with a bucket under it. It is a doll's house for a camera that looks along +z:
/// its south wall is a low one, with grass beyond.
///
///        yard          yard            yard
///      [win]  board  [win]  [DIRTY]  [win]    [win]
///  classroom | bench  radiator  bucket  wet floor | door out
///      ------------------ low wall -------------------
struct WindowCorridor {
    static constexpr Rect k_Floor{{4.24f, 27.4f}, {18.5f, 30.4f}};
    static constexpr float k_DoorZ = Classroom::k_SideDoor.z; ///< the middle of both doors

    /// The middle of the dirty pane, 1 m wide and 1.5 m high, which faces -z; the pane's own frame is turned with it.
    static constexpr Vec3 k_Pane{11, 1.5f, 30.37f};

    // Places on the floor.
    static constexpr Vec3 k_Start{5.3f, 0, 28.9f}; ///< just in from the classroom, facing +x
    static constexpr Vec3 k_BelowPane{11, 0, 29.5f};
    static constexpr Vec3 k_WashingSpot{9.85f, 0, 29.55f}; ///< beside the pane, facing it, clear of its close view
    static constexpr Vec3 k_Phone{14.6f, 0, 28.5f};
    static constexpr Vec3 k_AtExit{17.2f, 0, 28.9f};
    static constexpr Vec3 k_BeyondExit{19.8f, 0, 28.9f};

    SceneObject& Root;
    Animator& ExitDoor; ///< it swings open on the bool "IsOpen"
};

/// The outline of the yard as seen through a window, about its middle, within a frame of that size that faces -z.
void PaintYardView(const Model& i_Model, Vec2 i_Size);

WindowCorridor BuildWindowCorridor(SceneObject& i_Parent);

} // namespace Cellblock
