#pragma once

#include "framework/Game.h"

namespace Engine {
class Renderer;
class RigidBody;
} // namespace Engine

namespace Cellblock {

class FollowObject;

/// One bone of the jet, which trails its control point and lies along the chain.
class WaterRayBone final : public Component {
public:
    Ref<SceneObject> m_LookAtTarget;
    Ref<FollowObject> m_FollowObject;
    Ref<SceneObject> m_CopyRotation; ///< when set, it is used in place of the look-at target

    void UpdateBone();
};

/// The jet of the hose: a chain of bones in a mesh whose texture flows.
class WaterRay final : public Component {
public:
    std::vector<Ref<WaterRayBone>> m_WaterRayBones;
    Ref<Renderer> m_Renderer;
    Vec2 m_Velocity; ///< texture units a second

protected:
    void OnUpdate() override;
};

/// The jet's end, which shoves every body in its trigger along its forward direction, once for each collider.
class WaterRayFinish final : public Component {
public:
    float m_AttackPower = 25; ///< newtons

protected:
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;
    void OnPhysicsStep() override;

private:
    std::vector<Ref<RigidBody>> m_AttackBodies;
};

} // namespace Cellblock
