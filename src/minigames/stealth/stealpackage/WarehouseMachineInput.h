#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"

namespace Cellblock {

class ButtonGO;
class JoystickGO;

/// The claw machine's console: touches on the lever and on the grab button, taken only while it works.
class WarehouseMachineInput final : public Component {
public:
    using JoystickDirUpdatedEvent = Event<WarehouseMachineInput&, Vec2>;
    using GrabDownEvent = Event<WarehouseMachineInput&>;

    JoystickDirUpdatedEvent OnJoystickDirUpdated;
    GrabDownEvent OnGrabDown;

    Ref<ButtonGO> m_GrabButton;
    Ref<JoystickGO> m_JoystickGO;
    HapticDataV2 m_GrabHaptic;
    HapticDataV2 m_JoystickHaptic;
    bool m_IsWork = false;

    void StartWork() { m_IsWork = true; }
    void StopWork() { m_IsWork = false; }

protected:
    void OnEnable() override;

private:
    void tapDownCallback(Vec2 i_Position);
    void tapUpCallback();
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position);
    void dirUpdatedCallback(Vec2 i_Dir);
};

} // namespace Cellblock
