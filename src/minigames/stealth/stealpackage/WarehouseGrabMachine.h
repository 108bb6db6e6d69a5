#pragma once

#include "framework/Game.h"

namespace Cellblock {

class WarehouseGrabMachineGrabTube;
class WarehouseMachineInput;

/// The carriage on the rails over the belts: the lever drives it within its bounds, and the button lowers its claw
/// for a while, during which it coasts to a stop.
class WarehouseGrabMachine final : public Component {
public:
    struct MoveSidesData {
        float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0; ///< metres, in the carriage's parent's space
    };
    enum class eState { Move, Grab };

    Ref<WarehouseMachineInput> m_Input;
    Ref<SceneObject> m_RootMove; ///< the carriage
    MoveSidesData m_MoveSidesData;
    float m_Velocity = 0; ///< metres a second at full deflection
    float m_VelocityLerpPower = 7; ///< per second
    Ref<Cellblock::WarehouseGrabMachineGrabTube> m_WarehouseGrabMachineGrabTube;
    float m_TimeGrab = 0.7f; ///< seconds
    float m_TimeGrabNow = 0; ///< seconds left of the grab
    Vec3 m_VelocityReal{0};
    Vec3 m_VelocityTarget{0};
    eState m_State = eState::Move;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void grabDownCallback(WarehouseMachineInput& i_Input);
    void joystickDirUpdatedCallback(WarehouseMachineInput& i_Input, Vec2 i_Dir);
};

} // namespace Cellblock
