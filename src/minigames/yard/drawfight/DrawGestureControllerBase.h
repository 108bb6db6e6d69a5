#pragma once

#include "framework/Game.h"
#include "framework/config/eGestureType.h"

namespace Cellblock {

/// Tells the gesture area what may be drawn, and passes the verdict on each stroke back to it.
class DrawGestureControllerBase : public Component {
public:
    /// Whether the stroke was the right one.
    static inline Global<Event<bool>> OnGestureResult;

    virtual std::vector<eGestureType> GetGestures() const { return {}; }
    void SendEventGestureResult(bool i_IsCorrect) { OnGestureResult.Raise(i_IsCorrect); }
};

} // namespace Cellblock
