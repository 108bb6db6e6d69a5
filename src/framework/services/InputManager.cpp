/*
 * Turns a press into drag amounts, events and a virtual joystick. `InputDown` records the pointer
 * and places the joystick, `OnPhysicsStep` measures the movement against that record while the
 * press lasts, and `InputUp` ends it. Every pointer position comes through `m_MousePos`, so the
 * screen data must be calculated first, at awakening.
 */
#include "framework/services/InputManager.h"

#include "engine/core/Input.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameManagerBase.h"

namespace Cellblock {

namespace {

/// What is left of a direction that only keeps its heading.
constexpr float k_HeadingLength = 0.1f;

// Compares the squared length, so the limit is a length of 0.00001.
bool isZero(Vec2 i_Vector) {
    return Dot(i_Vector, i_Vector) < 1e-10f;
}

} // namespace

void InputManager::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    m_ScreenData.CalculateData(LogScreenData);
}

void InputManager::OnEnable() {
    Singleton::OnEnable();
    Listen(GameManagerBase::OnLevelStarted, &InputManager::OnLevelStarted);
    Listen(GameManagerBase::OnLevelLoaded, &InputManager::OnLevelStarted);
}

void InputManager::OnPhysicsStep() {
    if (m_IsInputDown) {
        const Vec2 pointer = m_MousePos();
        m_Drag = pointer - m_InputDownPos;
        // Must run before `m_LastInputPos` moves on below. After a press at x = 100 and steps at
        // 130 and 150, the drag is 50 and the delta 20.
        m_DeltaDrag = pointer - m_LastInputPos;
        if (!isZero(m_Drag)) OnDrag.Raise(m_Drag);
        if (!isZero(m_DeltaDrag)) OnDragDelta.Raise(m_DeltaDrag);
        m_LastInputPos = pointer;
        computeJoystick(pointer);
    }
    if (Input::WasKeyPressed(eKey::W)) OnNextState.Raise();
}

void InputManager::InputDown() {
    const Vec2 pointer = m_MousePos();
    m_IsInputDown = true;
    m_InputDownPos = m_LastInputPos = pointer;
    ResetValues();
    placeJoystick(pointer);
    computeJoystick(pointer);
    OnInputDown.Raise(pointer);
}

void InputManager::InputUp() {
    m_IsInputDown = false;
    ResetValues();
    OnInputUp.Raise();
}

void InputManager::ResetValues() {
    m_Drag = m_DeltaDrag = Vec2(0);
}

void InputManager::OnLevelStarted() {
    m_JoystickDirection = m_JoystickPosition = m_JoystickHandlePosition = Vec2(0);
}

Vec2 InputManager::DeltaDrag() const {
    return m_DeltaDrag * m_InputVars().DragSensitivity / m_ScreenData.FinalDPI * m_ScreenData.Scaling;
}

Vec2 InputManager::Drag() const {
    return m_Drag * m_InputVars().DragSensitivity / m_ScreenData.FinalDPI * m_ScreenData.Scaling;
}

Vec2 InputManager::m_MousePos() const {
    return Input::PointerPosition() * m_ScreenData.Scaling;
}

const InputVariablesEditor& InputManager::m_InputVars() {
    return GameConfig::Instance().Input;
}

const InputVariablesEditor::NewJoystickData& InputManager::m_JoystickVars() {
    return m_InputVars().NewJoystick;
}

void InputManager::placeJoystick(Vec2 i_Pointer) {
    if (m_JoystickVars().IsResetDirection) {
        m_JoystickDirection = Normalized(m_JoystickDirection) * k_HeadingLength;
        m_JoystickPosition = m_JoystickHandlePosition = i_Pointer - m_JoystickDirection;
    } else {
        // Puts the origin where the kept direction leads exactly to the pointer: with a radius of
        // 100 and a direction of (0.5, 0), a press at x = 300 gives an origin of 250, and
        // `computeJoystick` gets 0.5 back.
        m_JoystickPosition = i_Pointer - m_JoystickDirection * m_JoystickVars().Radius;
        m_JoystickHandlePosition = i_Pointer;
    }
}

void InputManager::computeJoystick(Vec2 i_Pointer) {
    const float radius = m_JoystickVars().Radius;
    const Vec2 deflection = (i_Pointer - m_JoystickPosition) / radius;
    m_IsUnderThreshold = Length(deflection) < m_JoystickVars().Threshold;
    if (m_IsUnderThreshold) {
        // Only the heading survives, as (0.6, 0.8) becomes (0.06, 0.08); origin and handle stay
        // where they were.
        m_JoystickDirection = Normalized(m_JoystickDirection) * k_HeadingLength;
        return;
    }

    m_JoystickDirection = ClampLength(deflection, 1);
    m_JoystickHandlePosition = m_JoystickDirection * radius;
    // Pulls the origin along behind a finger that has left the circle. With a radius of 100, an
    // origin at 0 and the pointer at 250, the handle's offset is 100 and the origin moves to 150.
    if (!m_JoystickVars().IsStatic && Length(deflection) > 1) m_JoystickPosition = i_Pointer - m_JoystickHandlePosition;
}

} // namespace Cellblock
