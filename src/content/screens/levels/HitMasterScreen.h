/*
 * Declares the builder that puts the knife-throwing screen onto an object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildHitMasterScreen(SceneObject& i_Object);

} // namespace Cellblock
