#pragma once

#include "content/sets/CellBlock.h"

namespace Cellblock {

/// The cell block as the free run walks it: its hallway's side doors lead to the gym, the kitchen, the day room, the
/// mail room and the records corridor, each signed on the wall and on the floor before it, and the far door to the
/// yard. The side doors are shut: a mission that plays beyond one puts its marker on the floor in front of it.
///
///                   [ guard room ]
///                      [ YARD ]
///          RECORDS |           | cells
///            cells |           | MAIL ROOM
///         DAY ROOM |           | cells
///              GYM |           | KITCHEN
///        wing ----------------------
struct FreeRunJail {
    /// The floor in front of a side door, facing it, and the door's opening in the hallway's wall.
    struct Door {
        Vec3 InFront;
        float Yaw = 0;
        Vec3 Opening;
    };

    static constexpr float k_Half = CellBlock::k_Hallway.Max.x;
    static constexpr Door k_Gym{{-1.3f, 0, 6}, -90, {-k_Half, 0, 6}};
    static constexpr Door k_Kitchen{{1.3f, 0, 6}, 90, {k_Half, 0, 6}};
    static constexpr Door k_DayRoom{{-1.3f, 0, 10}, -90, {-k_Half, 0, 10}};
    static constexpr Door k_MailRoom{{1.3f, 0, 14}, 90, {k_Half, 0, 14}};
    static constexpr Door k_Records{{-1.3f, 0, 22}, -90, {-k_Half, 0, 22}};

    static constexpr Vec3 k_AtYardGate = CellBlock::k_AtExit; ///< facing +z
    static constexpr Vec3 k_FromYard{0, 0, 20.6f}; ///< where one stands back from the yard, facing -z
    static constexpr Vec3 k_AtCellDoor{CellBlock::k_InCell.x, 0, -0.7f}; ///< facing +z
    static constexpr Vec3 k_OutOfCell{CellBlock::k_InCell.x + 0.8f, 0, -2}; ///< facing +x, as one leaves it

    CellBlock Block;
    SceneObject& YardGate; ///< the far door, which turns to a yaw of -100 to open
};

FreeRunJail BuildFreeRunJail(SceneObject& i_Parent);

} // namespace Cellblock
