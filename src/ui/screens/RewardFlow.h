#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The coins for a won mission: plain, the video's multiplier, and their product.
int CoinsAmountSimple();
int CoinsRVMult();
int CoinsAmountRV();

/// Seconds from an offer to the button that declines it.
float TimeToShowNoThanks();

/// Activates the object after seconds of game time, or at once for none.
Routine ActivateAfter(Ref<SceneObject> i_Object, float i_Seconds);

} // namespace Cellblock
