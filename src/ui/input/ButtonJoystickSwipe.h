#pragma once

#include "ui/input/ButtonJoystickSimple.h"

namespace Cellblock {

/// A touch area that also reports the first fast stroke of each press.
class ButtonJoystickSwipe final : public ButtonJoystickSimple {
public:
    struct SwipeData {
        float VelocityX = 0.6f; ///< screen widths a second
        float VelocityY = 0.6f; ///< screen widths a second
    };

    /// A unit vector along one axis.
    static inline Global<Event<Vec2>> OnSwipe;

    bool m_CanSwipeX = true;
    bool m_CanSwipeY = false; ///< counts only together with `m_CanSwipeX`
    SwipeData m_SwipeData;

    void OnPointerDown(const PointerEventData& i_Event) override;

protected:
    void OnUpdate() override;

private:
    void detectSwipe();

    Vec2 m_LastTapSwipePosition{0};
    bool m_CanSwipe = false;
};

} // namespace Cellblock
