/*
 * Declares the builder that puts the phone level's screen onto an object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildPhoneBossScreen(SceneObject& i_Object);

} // namespace Cellblock
