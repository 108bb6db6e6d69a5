#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The pool manager, with the flying coins and the earn message.
void AddPools(SceneObject& i_Parent);

} // namespace Cellblock
