/*
 * Declares the builder that fills the given object with a screen's contents.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildSecurityCameraScreen(SceneObject& i_Object);

} // namespace Cellblock
