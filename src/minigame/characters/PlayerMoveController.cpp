/*
 * Passes the joystick's events to the `CharacterPlayerRun` while `m_IsInputWorks` is set: a tap
 * down starts a walk, a drag changes where it turns, and a tap up ends it. Scripted walks bring
 * the walker to rest with `Clear`, then run in `CharacterMoveController`. Starting one leaves
 * `m_IsInputWorks` as it was.
 */
#include "minigame/characters/PlayerMoveController.h"

#include "engine/render/Camera.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "ui/input/ButtonJoystickBase.h"

#include <algorithm>

namespace Cellblock {

namespace {

constexpr float k_ShortestDrag = 0.03f;

} // namespace

void PlayerMoveController::SetIsRunAnimation(bool i_IsRun) {
    m_IsRunAnimation = i_IsRun;
    if (!m_CharacterPlayerRun->IsWalk()) return;
    // `SetWalk` alone would leave the old gait's flag on beside the new one. The pair also raises
    // `OnStopWalk` and then `OnStartWalk`, and drops the present rotation target.
    m_CharacterPlayerRun->SetIdle();
    m_CharacterPlayerRun->SetWalk(i_IsRun);
}

float PlayerMoveController::Velocity() const {
    return m_CharacterPlayerRun->Velocity();
}

float PlayerMoveController::RotationVelocity() const {
    return m_CharacterPlayerRun->RotationVelocity();
}

void PlayerMoveController::SetIdle() {
    m_CharacterPlayerRun->SetIdle();
}

void PlayerMoveController::StartMove(const Points& i_Points, bool i_FinalRotation, Action i_OnComplete, bool i_IsRun) {
    m_CharacterPlayerRun->Clear();
    CharacterMoveController::StartMove(i_Points, i_FinalRotation, std::move(i_OnComplete), i_IsRun);
}

void PlayerMoveController::StartCloseMove(const std::vector<Ref<SceneObject>>& i_Paths, bool i_FinalRotation,
                                          Action i_OnComplete, bool i_IsRun) {
    m_CharacterPlayerRun->Clear();
    const auto nearest = std::ranges::min_element(i_Paths, {}, [this](const Ref<SceneObject>& i_Path) {
        // Only a path's first point counts, so each path needs at least one. Of two that start 4 m
        // and 2 m away the second is taken, even if the first one ends nearer.
        return Distance(PointsOf(*i_Path).front()->Position(), Object().Position());
    });
    StartMove(nearest != i_Paths.end() ? *nearest : nullptr, i_FinalRotation, std::move(i_OnComplete), i_IsRun);
}

void PlayerMoveController::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &PlayerMoveController::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &PlayerMoveController::tapUpCallback);
    Listen(ButtonJoystickBase::DragListeners, &PlayerMoveController::dragCallback);
}

void PlayerMoveController::tapDownCallback() {
    if (m_IsInputWorks) m_CharacterPlayerRun->SetWalk(m_IsRunAnimation);
}

void PlayerMoveController::tapUpCallback() {
    if (m_IsInputWorks) SetIdle();
}

void PlayerMoveController::dragCallback(Vec2 i_Drag, float, Vec2) {
    // A drag this short has no steady direction, and a zero one has none at all, so the last
    // target stays.
    if (!m_IsInputWorks || Length(i_Drag) < k_ShortestDrag) return;
    // The drag is taken along the camera's right and up axes. When the camera looks down at a
    // slant, its up axis leans ahead, so a drag upwards turns the player away from the camera.
    const Vec3 direction = Camera::Main()->Object().TransformDirection({i_Drag, 0});
    m_CharacterPlayerRun->SetRotationTarget(LookRotation(WithY(direction, 0)));
}

} // namespace Cellblock
