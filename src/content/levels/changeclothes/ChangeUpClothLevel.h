/*
 * Declares the function that builds the clothes-changing level under a given root.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildChangeUpCloth(SceneObject& i_Root);

} // namespace Cellblock
