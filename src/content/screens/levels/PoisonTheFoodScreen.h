#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The serving counter's tutorials, its line of advice while serving, and the panel of a wrong poisoning.
void BuildPoisonTheFoodScreen(SceneObject& i_Object);

} // namespace Cellblock
