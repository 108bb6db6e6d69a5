/*
 * Declares the builder of the storage level's screen with its three step hints.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildStorageScreen(SceneObject& i_Object);

} // namespace Cellblock
