#pragma once

#include "framework/Game.h"
#include "framework/config/eLayers.h"

namespace Cellblock {

class FollowObject;

/// The hose's nozzle. It turns towards its aim and, while it sprays, strings the jet's control points from its mouth to
/// whatever is just above the finger.
class GunChangeCloth final : public Component {
public:
    /// What an aiming ray can hit: anything but the jet.
    static constexpr LayerMask k_AimMask = ~MaskOf(eLayers::Bullet);

    float m_TargetLerpPower = 15; ///< per second
    Ref<SceneObject> m_CreatePosition; ///< the mouth
    Ref<SceneObject> m_Root; ///< the part that turns
    std::vector<Ref<FollowObject>> m_Rays; ///< the control points, from the mouth to the end
    float m_OffsetAttack = 0; ///< screen widths above the finger

    bool IsAttack() const { return m_IsAttack; }

    void SetTarget(Vec3 i_Position);
    void StartAttack();
    /// The control points go back to following their own targets.
    void StopAttack();
    /// Shrinks away, then deactivates its object.
    void Hide();

protected:
    void OnCreate() override { m_TargetRotation = Object().Rotation(); }
    void OnUpdate() override;

private:
    Vec3 aimPoint() const;

    bool m_IsAttack = false;
    Quat m_TargetRotation;
};

/// A projectile that flies straight ahead.
class BulletGunChangeCloth final : public Component {
public:
    float m_Velocity = 20; ///< metres a second

protected:
    void OnUpdate() override {
        Object().SetPosition(Object().Position() + Object().Forward() * m_Velocity * Time::Delta());
    }
};

} // namespace Cellblock
