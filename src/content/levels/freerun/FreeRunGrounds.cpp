/*
 * Builds one of the two sets and reduces it to the camera zones and places that a walk needs.
 */
#include "content/levels/freerun/FreeRunGrounds.h"

#include "content/sets/FreeRunJail.h"
#include "content/sets/FreeRunYard.h"

namespace Cellblock {

FreeRunGrounds BuildFreeRunJailGrounds(SceneObject& i_Root) {
    const FreeRunJail set = BuildFreeRunJail(i_Root);
    const Vec3 gate = FreeRunJail::k_AtYardGate;
    // The marker lies 1.2 m before the gate point and the walk ends 0.5 m past it, so he goes 1.7
    // m along +z.
    return {.Zones = set.Block.Zones,
            .Start = CellBlock::k_InCell,
            .StartYaw = 180,
            .Exit = gate + Vec3(0, 0, -1.2f),
            .ExitYaw = 0,
            .ThroughExit = gate + Vec3(0, 0, 0.5f),
            .Back = FreeRunJail::k_FromYard,
            .AtCellDoor = FreeRunJail::k_AtCellDoor};
}

FreeRunGrounds BuildFreeRunYardGrounds(SceneObject& i_Root) {
    const FreeRunYard set = BuildFreeRunYard(i_Root);
    const Vec3 gate = FreeRunYard::k_AtGate;
    // He starts facing +z with the exit marker 1.5 m behind him; the two jail places stay empty.
    return {.Zones = set.Grounds.Zones,
            .Start = gate + Vec3(0, 0, 1),
            .StartYaw = 0,
            .Exit = gate + Vec3(0, 0, -0.5f),
            .ExitYaw = 180,
            .ThroughExit = FreeRunYard::k_Gate + Vec3(0, 0, 0.5f),
            .Back = {},
            .AtCellDoor = {}};
}

} // namespace Cellblock
