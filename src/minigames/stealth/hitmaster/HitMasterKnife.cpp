/*
 * Flies a thrown knife by hand, frame by frame, until its trigger meets something solid. Both
 * Throw overloads end in startFlight, which sets IsWork; Update moves the knife while that holds,
 * and the first contact clears it. With an enemy the knife homes on a point of his collider,
 * without one it keeps a straight line. On contact it sticks to whatever has a rigid body, and
 * otherwise is handed over to physics.
 */
#include "minigames/stealth/hitmaster/HitMasterKnife.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigame/core/MiniGamesController.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"

namespace Cellblock {
namespace {

constexpr float k_TurnTime = 0.1f, k_SettleTime = 0.15f; ///< seconds

} // namespace

Vec3 HitMasterKnife::HitPosition() const {
    return m_HitPosition ? m_HitPosition->Position() : Object().Position();
}

void HitMasterKnife::Throw(Vec3 i_Dir) {
    m_ThrowToEnemyData.Direction = i_Dir;
    startFlight();
}

void HitMasterKnife::Throw(HitMasterEnemy& i_HitMasterEnemy, Collider& i_Collider, Vec3 i_HitPoint) {
    ThrowToEnemyData& data = m_ThrowToEnemyData;
    data.HitMasterEnemy = i_HitMasterEnemy;
    data.Collider = i_Collider;
    data.HitPoint = i_HitPoint;
    refreshAim();
    startFlight();
}

void HitMasterKnife::startFlight() {
    // Leaves the hand's parent, so the arms no longer carry the knife along.
    Object().SetParent(&MiniGamesController::Instance().Object());
    m_ThrowToEnemyData.IsWork = true;
    m_RotationTween.Kill();
    m_RotationTween = Tweens::Rotate(Object(), LookRotation(m_ThrowToEnemyData.Direction), k_TurnTime);
}

bool HitMasterKnife::refreshAim() {
    ThrowToEnemyData& data = m_ThrowToEnemyData;
    if (!data.HitMasterEnemy || !data.Collider) return false;
    // The stored point is local to the collider, so turning it into world space anew each frame
    // tracks the moving limb.
    data.HitPointGlobal = data.Collider->Object().TransformPoint(data.HitPoint);
    data.Direction = Normalized(data.HitPointGlobal - Object().Position());
    return true;
}

void HitMasterKnife::OnUpdate() {
    ThrowToEnemyData& data = m_ThrowToEnemyData;
    if (!data.IsWork) return;
    const float step = m_Velocity * Time::Delta();
    if (data.HitMasterEnemy) {
        // MoveTowards stops at the point instead of passing it when a step is longer than the gap
        // left.
        if (refreshAim()) Object().SetPosition(MoveTowards(Object().Position(), data.HitPointGlobal, step));
    } else {
        Object().SetPosition(Object().Position() + data.Direction * step);
    }
    // The spin is on a child, so the knife's own forward stays usable for the push on impact.
    if (SceneObject* spinner = m_RotationData.Rotation.Get())
        spinner->SetLocalRotation(spinner->LocalRotation() * Euler(m_RotationData.Speed * Time::Delta(), 0, 0));
}

void HitMasterKnife::OnTriggerEnter(Collider& i_Other) {
    ThrowToEnemyData& data = m_ThrowToEnemyData;
    if (!data.IsWork || i_Other.IsTrigger() || i_Other.Object().HasTag(eTags::Knife)) return;
    // Cleared before anything else, so one throw lands one hit even when several colliders are
    // touched.
    data.IsWork = false;

    if (RigidBody* body = i_Other.AttachedBody()) {
        body->AddForce(Object().Forward() * m_HitForce, eForceMode::Impulse);
        // Parented to the struck collider, the knife moves with that limb from now on.
        Object().SetParent(&i_Other.Object());
        if (m_RotationData.Rotation)
            Tweens::RotateLocal(m_RotationData.Rotation, Quat(), k_SettleTime).Ease(eEase::OutSine);
        // The hit goes to the owner of the collider that was touched, who need not be the enemy
        // aimed at.
        if (auto* enemy = i_Other.Object().GetInParent<HitMasterEnemy>()) {
            m_RotationTween.Kill();
            enemy->Hit(i_Other, data.Direction, HitPosition());
        }
        return;
    }
    m_RotationTween.Kill();
    // A kinematic body ignores velocity, so it is made dynamic before the flight speed is passed
    // on.
    m_Body->SetKinematic(false);
    if (m_BasicCollider) m_BasicCollider->SetEnabled(true);
    m_Body->SetVelocity(data.Direction * m_Velocity);
}

} // namespace Cellblock
