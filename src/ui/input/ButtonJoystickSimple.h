#pragma once

#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

/// A plain touch area. Its drag is the movement since the last one, in screen widths, at a power of 1.
class ButtonJoystickSimple : public ButtonJoystickBase {
public:
    void OnPointerDown(const PointerEventData& i_Event) override;
    void OnPointerUp(const PointerEventData& i_Event) override;

protected:
    void OnEnable() override { m_IsDown = false; }
    void OnUpdate() override;

    bool m_IsDown = false;

private:
    Vec2 m_MousePosition{0}; ///< where the last drag ended
};

} // namespace Cellblock
