#pragma once

#include "content/kit/Cameras.h"

namespace Cellblock {

/// The player's own cell, seen from the corridor through its cut-down bars. Its tall walls fill the frame from k_View,
/// also when that swings 15 degrees to either side.
struct Cell {
    static constexpr Rect k_Floor{{-2.5f, -3}, {2.5f, 3}}; ///< (x, z)
    static constexpr Shot k_View{.At = {0, 0.3f, 0}, .Pitch = 46, .Distance = 9};

    // Where things stand.
    static constexpr Vec3 k_Bunk{-1.88f, 0, 1.82f}; ///< its pillow is at +z
    static constexpr Vec3 k_Toilet{2.08f, 0, 0.55f};
    static constexpr Vec3 k_Sink{k_Floor.Max.x, 0.8f, -0.8f}; ///< its rim, on the right wall
    static constexpr Vec3 k_Table{-2.08f, 0, -1.3f};
    static constexpr Vec3 k_Doorway{0, 0, -3};

    // Room left free.
    static constexpr Vec3 k_Middle{0, 0, -0.3f};
    static constexpr Vec3 k_Bedside{-0.85f, 0, 1.4f};
    static constexpr Vec3 k_Hatch{1.2f, 0, -1.7f}; ///< a metre square
    static constexpr Vec3 k_Cabinet{1.85f, 0, 2.55f}; ///< 1.1 m wide and 0.9 m deep, facing -z
    static constexpr Vec3 k_SmokingCorner{0.3f, 0, 2.2f}; ///< under the window
    static constexpr Vec3 k_Poster{-0.8f, 1.85f, 3}; ///< on the back wall
    static constexpr Vec3 k_Outside{0, 0, -4.6f}; ///< in the corridor, which runs along x

    SceneObject& Root;
    SceneObject& Bunk; ///< an object of its own, so that it can be outlined
    SceneObject& Door; ///< shut; it opens by turning to a yaw of 100, or by sliding 1.4 m along -x
    SceneObject& Day; ///< the light of each time of day; activate one of them, as Day is at first
    SceneObject& Night;
};

Cell BuildCell(SceneObject& i_Parent);

} // namespace Cellblock
