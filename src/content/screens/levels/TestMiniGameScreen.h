/*
 * Declares the builder of a walk, a tutorial card and a two-answer choice.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildTestMiniGameScreen(SceneObject& i_Object);

} // namespace Cellblock
