/*
 * Declares the builder that puts the mail-sorting screen onto an object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildSortLettersScreen(SceneObject& i_Object);

} // namespace Cellblock
