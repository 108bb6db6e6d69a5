#pragma once

#include "framework/config/InputVariablesEditor.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"
#include "framework/util/ScreenData.h"

namespace Cellblock {

/// Follows a press that a full-screen widget reports, and works out the virtual joystick from it at every physics step.
/// Positions are screen pixels.
class InputManager final : public Singleton<InputManager> {
public:
    /// The developer's key W went down.
    static inline Global<Event<>> OnNextState;
    static inline Global<Event<Vec2>> OnInputDown;
    static inline Global<Event<>> OnInputUp;
    /// The movement since the last step, when there is some.
    static inline Global<Event<Vec2>> OnDragDelta;
    /// The movement since the press, when there is some.
    static inline Global<Event<Vec2>> OnDrag;

    bool LogScreenData = false; ///< passed to the screen's measuring, which logs nothing either way

    void InputDown();
    /// Keeps the joystick as it is, so that the next press can carry on from it.
    void InputUp();
    /// Clears both drags.
    void ResetValues();
    /// Clears the joystick.
    void OnLevelStarted();

    bool IsInputDown() const { return m_IsInputDown; }
    /// Since the last step, in inches times the drag sensitivity.
    Vec2 DeltaDrag() const;
    /// Since the press, in inches times the drag sensitivity.
    Vec2 Drag() const;

    /// Whether the finger is too near the origin to give a direction.
    bool IsUnderThreshold() const { return m_IsUnderThreshold; }
    void SetIsUnderThreshold(bool i_IsUnder) { m_IsUnderThreshold = i_IsUnder; }
    /// In radii, and at most 1 long.
    Vec2 JoystickDirection() const { return m_JoystickDirection; }
    /// The origin.
    Vec2 JoystickPosition() const { return m_JoystickPosition; }
    /// The handle's offset from the origin; until a press has left the threshold, the place of the press.
    Vec2 JoystickHandlePosition() const { return m_JoystickHandlePosition; }

    int ExecutionOrder() const override { return eExecutionOrder::InputManager; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    /// The pointer, scaled as the screen is.
    Vec2 m_MousePos() const;
    static const InputVariablesEditor& m_InputVars();
    static const InputVariablesEditor::NewJoystickData& m_JoystickVars();

    void placeJoystick(Vec2 i_Pointer);
    void computeJoystick(Vec2 i_Pointer);

    ScreenData m_ScreenData;
    bool m_IsInputDown = false;
    Vec2 m_InputDownPos{0};
    Vec2 m_LastInputPos{0};
    Vec2 m_DeltaDrag{0};
    Vec2 m_Drag{0};
    bool m_IsUnderThreshold = false;
    Vec2 m_JoystickDirection{0};
    Vec2 m_JoystickPosition{0};
    Vec2 m_JoystickHandlePosition{0};
};

} // namespace Cellblock
