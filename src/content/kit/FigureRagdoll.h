#pragma once

#include "framework/Game.h"

namespace Engine {
class Avatar;
class Ragdoll;
} // namespace Engine

namespace Cellblock {

/// Gives a figure a disabled ragdoll on a new child "Ragdoll" of the avatar's object. Its limbs lie on
/// `eLayers::Ragdoll`.
Ragdoll& AddFigureRagdoll(Avatar& i_Avatar);

} // namespace Cellblock
