#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The free run's two environments, as the level's templates build them.
void BuildFreeRunJailStage(SceneObject& i_Root);
void BuildFreeRunYardStage(SceneObject& i_Root);

} // namespace Cellblock
