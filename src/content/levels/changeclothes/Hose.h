#pragma once

#include "framework/Game.h"

namespace Cellblock {

class GunChangeCloth;

/// A fire hose in a guard's fist, pointing along +z, with its jet and its spray.
GunChangeCloth& AddHose(SceneObject& i_Parent, Vec3 i_Position);

} // namespace Cellblock
