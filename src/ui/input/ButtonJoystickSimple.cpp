/*
 * Reports a press, its release and, in between, the finger's movement in steps larger than the
 * configured sensitivity.
 */
#include "ui/input/ButtonJoystickSimple.h"

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "framework/config/GameConfig.h"
#include "framework/config/InputVariablesEditor.h"

namespace Cellblock {

void ButtonJoystickSimple::OnPointerDown(const PointerEventData& i_Event) {
    m_IsDown = true;
    m_MousePosition = i_Event.Position;
    sendTapDownEvent(i_Event.Position);
}

void ButtonJoystickSimple::OnPointerUp(const PointerEventData&) {
    m_IsDown = false;
    sendTapUpEvent();
}

void ButtonJoystickSimple::OnUpdate() {
    if (!m_IsDown) return;
    const Vec2 pointer = Input::PointerPosition();
    const Vec2 move = pointer - m_MousePosition;
    if (std::max(std::abs(move.x), std::abs(move.y)) <= GameConfig::Instance().Input.Joystick.Sensitivity) return;
    // Both axes are divided by the width, so a diagonal keeps its angle: 108 pixels on a 1080 wide
    // display give 0.1.
    sendDragEvent(move / Display::Size().x, 1, pointer);
    // Moved only after a report, so slow movement adds up until it passes the threshold.
    m_MousePosition = pointer;
}

} // namespace Cellblock
