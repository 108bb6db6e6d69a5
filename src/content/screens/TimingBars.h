#pragma once

#include "ui/input/BarbellInput.h"
#include "ui/input/DeathChairRemoveHelmetInput.h"
#include "ui/input/KettlebellInput.h"

namespace Cellblock {

// Each bar sits low on the screen, and starts over whenever its object is activated.

/// Takes the presses of the whole screen itself.
KettlebellInput& AddKettlebellBar(SceneObject& i_Parent);
/// Needs a touch area beside it.
BarbellInput& AddBarbellBar(SceneObject& i_Parent);
/// Needs a touch area beside it.
DeathChairRemoveHelmetInput& AddHelmetBar(SceneObject& i_Parent);

} // namespace Cellblock
