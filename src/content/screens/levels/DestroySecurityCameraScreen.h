/*
 * Declares the function that builds the camera-destroying level's screen on a given object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildDestroySecurityCameraScreen(SceneObject& i_Object);

} // namespace Cellblock
