/*
 * Stores poses relative to the parent and works out world values only when they are asked for. The
 * local setters mark the object and all below it stale; resolve() later rebuilds the cache from
 * the parent's. World setters convert into the parent's space and go through the local ones.
 */
#include "engine/core/SceneObject.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 i_Position) {
    // Setting an equal value leaves the subtree's caches and PoseVersion as they are.
    if (i_Position == m_LocalPosition) return;
    m_LocalPosition = i_Position;
    markWorldStale();
}

void SceneObject::SetLocalRotation(Quat i_Rotation) {
    if (i_Rotation == m_LocalRotation) return;
    m_LocalRotation = glm::normalize(i_Rotation);
    markWorldStale();
}

void SceneObject::SetLocalScale(Vec3 i_Scale) {
    if (i_Scale == m_LocalScale) return;
    m_LocalScale = i_Scale;
    markWorldStale();
}

void SceneObject::SetPosition(Vec3 i_Position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(i_Position) : i_Position);
}

// Takes the parent's world rotation off the front: under a parent turned by 90 degrees, a world
// turn of 120 about the same axis is stored as 30.
void SceneObject::SetRotation(Quat i_Rotation) {
    SetLocalRotation(m_Parent ? Inverse(m_Parent->Rotation()) * i_Rotation : i_Rotation);
}

void SceneObject::SetWorldPose(const Pose& i_Pose) {
    SetPosition(i_Pose.Position);
    SetRotation(i_Pose.Rotation);
}

void SceneObject::LookAt(Vec3 i_Point, Vec3 i_Up) {
    const Vec3 direction = Normalized(i_Point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, i_Up));
}

// Undoes position, rotation and scale in turn, from the topmost ancestor down. With no parent or
// rotation, position x 10 and scale 2, world x 14 becomes 4 and then 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 i_World) const {
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(i_World) : i_World;
    return SafeDivide(Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

// Resolving the parent first means that a fresh object has only fresh ancestors, which lets
// markWorldStale stop at the first stale one. Version counts rebuilds, not changes: two moves
// between reads raise it by one.
void SceneObject::resolve() const {
    m_World = {Compose(m_LocalPosition, m_LocalRotation, m_LocalScale), m_LocalRotation, m_LocalScale,
               m_World.Version + 1};
    if (m_Parent) {
        const World& above = m_Parent->resolved();
        m_World.Matrix = above.Matrix * m_World.Matrix;
        m_World.Rotation = above.Rotation * m_World.Rotation;
        m_World.Scale *= above.Scale;
    }
    m_IsWorldStale = false;
}

// Whatever lies below a stale object is stale already.
void SceneObject::markWorldStale() {
    if (m_IsWorldStale) return;
    m_IsWorldStale = true;
    for (const auto& child : m_Children) child->markWorldStale();
}

} // namespace Engine
