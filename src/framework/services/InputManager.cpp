#include "framework/services/InputManager.h"

#include "engine/core/Input.h"
#include "framework/config/GameConfig.h"
#include "framework/config/InputVariablesEditor.h"
#include "framework/core/GameManagerBase.h"

namespace Cellblock {

namespace {

/// What is left of a direction that only keeps its heading.
constexpr float k_HeadingLength = 0.1f;

bool isZero(Vec2 i_Vector) {
    return Dot(i_Vector, i_Vector) < 1e-10f;
}

const InputVariablesEditor::NewJoystickData& joystick() {
    return GameConfig::Instance().Input.NewJoystick;
}

} // namespace

void InputManager::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    m_ScreenData.CalculateData();
}

void InputManager::OnEnable() {
    Singleton::OnEnable();
    Listen(GameManagerBase::OnLevelStarted, &InputManager::OnLevelStarted);
    Listen(GameManagerBase::OnLevelLoaded, &InputManager::OnLevelStarted);
}

void InputManager::OnPhysicsStep() {
    if (m_IsInputDown) {
        const Vec2 pointer = Input::PointerPosition();
        m_Drag = pointer - m_InputDownPos;
        m_DeltaDrag = pointer - m_LastInputPos;
        if (!isZero(m_Drag)) OnDrag.Raise(m_Drag);
        if (!isZero(m_DeltaDrag)) OnDragDelta.Raise(m_DeltaDrag);
        m_LastInputPos = pointer;
        computeJoystick(pointer);
    }
    if (Input::WasKeyPressed(eKey::W)) OnNextState.Raise();
}

void InputManager::InputDown() {
    const Vec2 pointer = Input::PointerPosition();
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
    return m_DeltaDrag * GameConfig::Instance().Input.DragSensitivity / m_ScreenData.FinalDPI;
}

Vec2 InputManager::Drag() const {
    return m_Drag * GameConfig::Instance().Input.DragSensitivity / m_ScreenData.FinalDPI;
}

void InputManager::placeJoystick(Vec2 i_Pointer) {
    if (joystick().IsResetDirection) {
        m_JoystickDirection = Normalized(m_JoystickDirection) * k_HeadingLength;
        m_JoystickPosition = m_JoystickHandlePosition = i_Pointer - m_JoystickDirection;
    } else {
        m_JoystickPosition = i_Pointer - m_JoystickDirection * joystick().Radius;
        m_JoystickHandlePosition = i_Pointer;
    }
}

void InputManager::computeJoystick(Vec2 i_Pointer) {
    const float radius = joystick().Radius;
    const Vec2 deflection = (i_Pointer - m_JoystickPosition) / radius;
    m_IsUnderThreshold = Length(deflection) < joystick().Threshold;
    if (m_IsUnderThreshold) {
        m_JoystickDirection = Normalized(m_JoystickDirection) * k_HeadingLength;
        return;
    }

    m_JoystickDirection = ClampLength(deflection, 1);
    m_JoystickHandlePosition = m_JoystickDirection * radius;
    if (!joystick().IsStatic && Length(deflection) > 1) m_JoystickPosition = i_Pointer - m_JoystickHandlePosition;
}

} // namespace Cellblock
