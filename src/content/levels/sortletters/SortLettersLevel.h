#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Day five's mail room: a walk to the sorting desk, and the mail sorted against the clock.
void BuildDay5SortLetters(SceneObject& i_Root);

} // namespace Cellblock
