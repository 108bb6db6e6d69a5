#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"

namespace Cellblock {

/// How a drawn stroke is thinned and smoothed.
struct GestureInputData {
    int Resolution = 5; ///< spline samples a segment
    float MinAngle = 0.98f; ///< a cosine: a sharper turn keeps a point
    float MinDistance = 20; ///< UI units
};

/// How a drawn stroke leaves the screen once it has been judged.
struct GestureRenderData {
    struct CorrectAnimationData {
        Engine::Color Color;
        float TimeToColor = 0; ///< seconds
        float DelayToColor = 0; ///< seconds
        eEase EaseToColor = eEase::OutQuad;
        float TimeToFade = 0; ///< seconds
        float DelayToFade = 0; ///< seconds
        eEase EaseToFade = eEase::OutQuad;
    };

    struct WrongAnimationData {
        float Time = 0; ///< seconds
        float Delay = 0; ///< seconds
        eEase Ease = eEase::OutQuad;
    };

    CorrectAnimationData CorrectAnimation;
    WrongAnimationData WrongAnimation;
};

} // namespace Cellblock
