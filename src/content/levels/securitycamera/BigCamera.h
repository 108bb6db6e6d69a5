#pragma once

#include "framework/Game.h"

namespace Cellblock {

class DestroySecurityCamera;

/// The camera that is taken apart, side-on to a viewer who looks along +z, with its middle at the position. It gives
/// the level its screws, hood and cables.
void AddBigCamera(DestroySecurityCamera& io_Level, Vec3 i_Position);

} // namespace Cellblock
