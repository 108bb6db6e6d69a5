#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The question at a free-run marker.
void BuildVideoQuestionScreen(SceneObject& i_Object);
void BuildAddCoinsScreen(SceneObject& i_Object);
void BuildSideVictoryScreen(SceneObject& i_Object);

} // namespace Cellblock
