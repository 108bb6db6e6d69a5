/*
 * Turns the camera rig by the angle between the target's present direction and the one recorded by
 * Init. The work happens in late update while the work flag is set, and a game reset clears the
 * flag and snaps the rig straight. The tween back to zero writes the same rotation, so following
 * should be off while it plays.
 */
#include "hub/room/CameraRootRotatorController.h"

#include "engine/tween/Tweens.h"
#include "framework/core/GameManager.h"
#include "minigame/cameras/CameraRoot.h"

namespace Cellblock {
namespace {

constexpr float k_ReturnTime = 0.4f; ///< seconds

} // namespace

void CameraRootRotatorController::SetIsWork(bool i_IsWork) {
    m_IsWork = i_IsWork;
    // A return still playing would pull the rig against the following.
    if (i_IsWork) m_CameraDefaultRotationTween.Kill();
}

void CameraRootRotatorController::Init() {
    if (rig() && m_Target) m_CameraRootDirectionDefault = directionToTarget();
}

void CameraRootRotatorController::AnimationToDefaultRotation() {
    m_CameraDefaultRotationTween.Kill();
    if (rig()) m_CameraDefaultRotationTween = Tweens::Rotate(rig(), Vec3(0), k_ReturnTime).Ease(eEase::OutSine);
}

void CameraRootRotatorController::OnEnable() {
    Listen(GameManager::OnPreGameReset, &CameraRootRotatorController::preGameResetCallback);
}

void CameraRootRotatorController::OnLateUpdate() {
    if (!m_IsWork || !rig() || !m_Target) return;
    const Vec3 ahead = m_CameraRootDirectionDefault, direction = directionToTarget();
    // Angle has no sign, so the cross product supplies it. With ahead (0, 0, 1) and a target at
    // (1, 0, 0) the product is -1, side is 1 and yaw is 90, which a range of -10 to 10 cuts to 10.
    const float side = ahead.x * direction.z - ahead.z * direction.x > 0 ? -1 : 1;
    const float yaw = std::clamp(side * Angle(direction, ahead), m_AngleRange.Min, m_AngleRange.Max);
    // Covers a share of the remaining turn per frame: a power of 5 at 0.02 s gives a tenth.
    rig()->SetRotation(Lerp(rig()->Rotation(), Euler({0, yaw, 0}), m_LerpPower * Time::Delta()));
}

SceneObject* CameraRootRotatorController::rig() {
    if (!m_CameraRoot) m_CameraRoot = Scene::Find<CameraRoot>();
    return m_CameraRoot ? &m_CameraRoot->Object() : nullptr;
}

Vec3 CameraRootRotatorController::directionToTarget() {
    // Height is dropped, so only the horizontal direction counts.
    return Normalized(WithY(m_Target->Position() - rig()->Position(), 0));
}

void CameraRootRotatorController::preGameResetCallback() {
    m_IsWork = false;
    if (rig()) rig()->SetRotation({});
}

} // namespace Cellblock
