#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The storage room with the seated guard, whom the player knocks out before he types the PIN.
void BuildStorage(SceneObject& i_Root);
/// The same room with a guard who walks to the computer now and then, which shows the PIN only while he is there.
void BuildStorageWithWalkingGuard(SceneObject& i_Root);

} // namespace Cellblock
