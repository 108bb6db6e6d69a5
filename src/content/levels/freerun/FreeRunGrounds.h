#pragma once

#include "framework/Game.h"

namespace Cellblock {

class UniversalMainCameraController;

/// The free run's jail and yard with the places that the plain walk after the last day needs of them. That walk's
/// components share the sets' names, so its template sees the sets only through this.
struct FreeRunGrounds {
    UniversalMainCameraController& Zones;
    Vec3 Start; ///< where the player comes in: in his cell, or inside the yard's gate
    float StartYaw;
    Vec3 Exit; ///< the marker to the other stage, facing the way out
    float ExitYaw;
    Vec3 ThroughExit; ///< the end of the walk out
    Vec3 Back; ///< in the jail: where one stands back from the yard, facing -z
    Vec3 AtCellDoor; ///< in the jail, facing +z into the cell
};

FreeRunGrounds BuildFreeRunJailGrounds(SceneObject& i_Root);
FreeRunGrounds BuildFreeRunYardGrounds(SceneObject& i_Root);

} // namespace Cellblock
