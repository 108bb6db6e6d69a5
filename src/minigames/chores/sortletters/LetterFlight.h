#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// Legs of a flight at a steady speed, straight from point to point of a path.
struct LetterFlight {
    Engine::TweenSequence Sequence;
    float Duration = 0; ///< seconds
};

/// Flies the object through the path's children in order, in world space or in its parent's, each leg lasting its
/// length over the speed. Every leg is linear; the first starts where the object is.
LetterFlight FlyThrough(SceneObject& io_Object, const SceneObject& i_Path, float i_Velocity, bool i_IsLocal);

} // namespace Cellblock
