/*
 * Drives the carriage from the lever and times the claw's grabs. Input events only set a target
 * velocity or start a grab; the frame update does the easing, the countdown and the move within
 * bounds. Each StartGrab is followed by one StopGrab when the time runs out.
 */
#include "minigames/stealth/stealpackage/WarehouseGrabMachine.h"

#include "minigames/stealth/stealpackage/WarehouseGrabMachineGrabTube.h"
#include "minigames/stealth/stealpackage/WarehouseMachineInput.h"

namespace Cellblock {

void WarehouseGrabMachine::OnEnable() {
    Component::OnEnable();
    if (!m_Input) return;
    Listen(m_Input->OnGrabDown, &WarehouseGrabMachine::grabDownCallback);
    Listen(m_Input->OnJoystickDirUpdated, &WarehouseGrabMachine::joystickDirUpdatedCallback);
}

void WarehouseGrabMachine::joystickDirUpdatedCallback(WarehouseMachineInput&, Vec2 i_Dir) {
    // The target is also stored during a grab, so a lever still held moves the carriage again
    // afterwards without a new event.
    m_VelocityTarget = {i_Dir.x * m_Velocity, 0, i_Dir.y * m_Velocity};
}

void WarehouseGrabMachine::grabDownCallback(WarehouseMachineInput&) {
    if (m_State != eState::Move) return;
    m_State = eState::Grab;
    m_TimeGrabNow = m_TimeGrab;
    m_WarehouseGrabMachineGrabTube->StartGrab();
}

void WarehouseGrabMachine::OnUpdate() {
    const float delta = Time::Delta();
    // The clamp prevents overshoot: at a power of 7, a frame of 0.2 seconds would give 1.4.
    const float k = Clamp01(m_VelocityLerpPower * delta);
    if (m_State == eState::Move) {
        m_VelocityReal += (m_VelocityTarget - m_VelocityReal) * k;
    } else {
        m_VelocityReal += (Vec3(0) - m_VelocityReal) * k;
        m_TimeGrabNow -= delta;
        if (m_TimeGrabNow < 0) {
            m_State = eState::Move;
            m_WarehouseGrabMachineGrabTube->StopGrab();
        }
    }
    const MoveSidesData& sides = m_MoveSidesData;
    Vec3 position = m_RootMove->LocalPosition() + m_VelocityReal * delta;
    position.x = std::clamp(position.x, sides.MinX, sides.MaxX);
    position.z = std::clamp(position.z, sides.MinZ, sides.MaxZ);
    m_RootMove->SetLocalPosition(position);
}

} // namespace Cellblock
