#pragma once

#include "framework/Game.h"

namespace Engine {
class Avatar;
class Ragdoll;
} // namespace Engine

namespace Cellblock {

/// Gives a figure, still in its rest pose, a disabled ragdoll on a new child "Ragdoll" of the avatar's object.
Ragdoll& AddFigureRagdoll(Avatar& i_Avatar);

} // namespace Cellblock
