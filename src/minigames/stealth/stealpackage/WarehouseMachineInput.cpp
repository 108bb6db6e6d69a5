/*
 * Turns screen taps and drags into presses of the grab button and moves of the lever. A tap casts
 * a ray from the main camera: hitting the button raises OnGrabDown, hitting the lever hands the
 * touch to m_JoystickGO. Later drags and releases go on to the lever, and its OnDirUpdated comes
 * back to be raised again as OnJoystickDirUpdated. The touch callbacks do nothing until StartWork
 * sets m_IsWork.
 */
#include "minigames/stealth/stealpackage/WarehouseMachineInput.h"

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "minigame/world/ButtonGO.h"
#include "minigames/stealth/stealpackage/JoystickGO.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

void WarehouseMachineInput::OnEnable() {
    Component::OnEnable();
    Listen(ButtonJoystickBase::TapDownListeners, &WarehouseMachineInput::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &WarehouseMachineInput::tapUpCallback);
    Listen(ButtonJoystickBase::DragListeners, &WarehouseMachineInput::dragCallback);
    if (m_JoystickGO) Listen(m_JoystickGO->OnDirUpdated, &WarehouseMachineInput::dirUpdatedCallback);
}

void WarehouseMachineInput::tapDownCallback(Vec2) {
    if (!m_IsWork) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit || !hit->Collider) return;
    if (m_GrabButton && hit->Object.Get() == &m_GrabButton->Object()) {
        m_GrabButton->StartClickAnimation();
        OnGrabDown.Raise(*this);
        m_GrabHaptic.Haptic();
        return;
    }
    // The lever is matched by the body its collider belongs to, so a hit on another collider of
    // that body counts too; the button has to be the hit object itself.
    const RigidBody* body = hit->Collider->AttachedBody();
    if (m_JoystickGO && body && &body->Object() == &m_JoystickGO->Object()) {
        m_JoystickGO->TapDown();
        m_JoystickHaptic.Haptic();
    }
}

void WarehouseMachineInput::tapUpCallback() {
    if (m_IsWork && m_JoystickGO) m_JoystickGO->TryTapUp();
}

void WarehouseMachineInput::dragCallback(Vec2, float, Vec2) {
    if (m_IsWork && m_JoystickGO) m_JoystickGO->TryDrag();
}

void WarehouseMachineInput::dirUpdatedCallback(Vec2 i_Dir) {
    OnJoystickDirUpdated.Raise(*this, i_Dir);
}

} // namespace Cellblock
