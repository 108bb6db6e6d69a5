#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"

namespace Cellblock {

/// The authored parameters of one tween.
struct TweenData {
    float Delay = 0; ///< seconds
    float Duration = 0; ///< seconds
    eEase Ease = eEase::OutQuad;
    int LoopCount = 0; ///< -1 loops without end
};

} // namespace Cellblock
