#pragma once

#include "content/sets/Yard.h"

namespace Cellblock {

/// The yard as the free run walks it: the gate back to the cell block in the low south wall, a quiet corner for a call
/// behind the crates in the south-east, the storage room's door in the north wall, and room kept clear for the shell
/// table and the gang's stall, which the games played there bring with them.
///
///        [sneak corner]   [stall]   [shell]  STORAGE
///                        bleachers
///                         (ring)
///     baseball                             court
///                                                 [call]
///                      === gate to the block ===
struct FreeRunYard {
    static constexpr Vec3 k_AtGate = Yard::k_AtGymDoor; ///< facing +z, the way one comes in
    static constexpr Vec3 k_Gate{Yard::k_AtGymDoor.x, 0, Yard::k_Grounds.Min.y};
    static constexpr Vec3 k_CallCorner{16.6f, 0, -3.6f}; ///< where the phone is answered, facing +x
    static constexpr Vec3 k_StorageDoor{7.5f, 0, Yard::k_Grounds.Max.y}; ///< in the wall, which faces -z
    /// Kept clear: a table whose dealer sits north of it, facing -z, and the player south of it.
    static constexpr Rect k_ShellTable{{1.5f, 25}, {5.5f, 29.5f}};
    /// Kept clear: a stall whose counter faces -z, with its seller north of it.
    static constexpr Rect k_Stall{{-6, 23}, {-1.5f, 28}};

    Yard Grounds;
    SceneObject& Crowd; ///< prisoners who stroll about; deactivate it where a level brings its own
};

FreeRunYard BuildFreeRunYard(SceneObject& i_Parent);

} // namespace Cellblock
