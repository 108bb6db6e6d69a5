/*
 * Measures the finger's speed frame by frame on top of the plain drag, and stops looking for
 * swipes once one is found, until the next press.
 */
#include "ui/input/ButtonJoystickSwipe.h"

#include "engine/core/Display.h"
#include "engine/core/Input.h"

namespace Cellblock {

void ButtonJoystickSwipe::OnPointerDown(const PointerEventData& i_Event) {
    m_CanSwipe = true;
    m_LastTapSwipePosition = i_Event.Position;
    ButtonJoystickSimple::OnPointerDown(i_Event);
}

void ButtonJoystickSwipe::OnUpdate() {
    if (m_CanSwipe && m_IsDown) detectSwipe();
    ButtonJoystickSimple::OnUpdate();
}

void ButtonJoystickSwipe::detectSwipe() {
    const Vec2 pointer = Input::PointerPosition();
    // The stored position advances even when the next line returns, so a move never spans more
    // than one update.
    const Vec2 move = pointer - std::exchange(m_LastTapSwipePosition, pointer);
    if (!m_CanSwipeX || Time::Delta() <= 0) return;

    // On a 1080 wide display, 18 pixels in 1/60 s make a velocity of 1.
    const Vec2 velocity = move / Display::Size().x / Time::Delta();
    const bool isAcross = std::abs(velocity.x) > m_SwipeData.VelocityX;
    const bool isUpright = m_CanSwipeY && std::abs(velocity.y) > m_SwipeData.VelocityY;
    m_CanSwipe = !isAcross && !isUpright;
    if (isAcross) OnSwipe.Raise({Sign(velocity.x), 0});
    if (isUpright) OnSwipe.Raise({0, Sign(velocity.y)});
}

} // namespace Cellblock
