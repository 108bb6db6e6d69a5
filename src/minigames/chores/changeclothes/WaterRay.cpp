/*
 * Poses the jet's bones and scrolls its water each frame, while the jet's end pushes the bodies
 * inside its trigger on each physics step.
 */
#include "minigames/chores/changeclothes/WaterRay.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigame/world/FollowObject.h"

namespace Cellblock {

void WaterRayBone::UpdateBone() {
    // The position comes first, so that looking at the target starts from the new place. A
    // rotation to copy takes precedence over a target.
    if (m_FollowObject) m_FollowObject->UpdateFollow(Time::Delta());
    if (m_CopyRotation)
        Object().SetRotation(m_CopyRotation->Rotation());
    else if (m_LookAtTarget)
        Object().LookAt(m_LookAtTarget->Position());
}

void WaterRay::OnUpdate() {
    // Bones update in list order, so one that depends on an earlier bone sees its pose of this
    // frame.
    for (const Ref<WaterRayBone>& bone : m_WaterRayBones) bone->UpdateBone();
    Material& water = m_Renderer->OwnMaterial();
    water.SetMainTextureOffset(water.MainTextureOffset() + m_Velocity * Time::Delta());
}

void WaterRayFinish::OnTriggerEnter(Collider& i_Other) {
    if (RigidBody* body = i_Other.AttachedBody()) m_AttackBodies.emplace_back(body);
}

void WaterRayFinish::OnTriggerExit(Collider& i_Other) {
    // Removes a single entry, the counterpart of the one added on entering, so a body with two
    // colliders stays listed until both have left.
    const auto entry = std::ranges::find(m_AttackBodies, Ref<RigidBody>(i_Other.AttachedBody()));
    if (entry != m_AttackBodies.end()) m_AttackBodies.erase(entry);
}

void WaterRayFinish::OnPhysicsStep() {
    for (const Ref<RigidBody>& body : m_AttackBodies)
        if (body) body->AddForce(Object().Forward() * m_AttackPower);
}

} // namespace Cellblock
