/*
 * Declares the function that builds the exam's screen on a given object.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildExamScreen(SceneObject& i_Object);

} // namespace Cellblock
