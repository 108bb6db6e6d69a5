#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The cover between missions, on a canvas of its own over every screen.
void AddFade(SceneObject& i_Root);

} // namespace Cellblock
