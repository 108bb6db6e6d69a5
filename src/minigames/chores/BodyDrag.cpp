/*
 * Grab records where the body and the finger start, and Pull turns the finger's movement since
 * then into a velocity for the body.
 */
#include "minigames/chores/BodyDrag.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace Cellblock {

void DragData::Grab(RigidBody& i_Body, const Ray& i_Ray, Vec3 i_HitPoint, Vec2 i_Finger) {
    Body = i_Body;
    OriginalRigidbodyPos = i_Body.Position();
    // The hit point is moved to the body's own depth, so the finger travels at that distance and
    // not at the surface it touched.
    SelectionDistance = Distance(i_Ray.Origin, Vec3(i_HitPoint.x, i_HitPoint.y, OriginalRigidbodyPos.z));
    OriginalScreenTargetPosition = Camera::Main()->ScreenToWorldPoint({i_Finger, SelectionDistance});
}

void DragData::Pull(Vec2 i_Finger) const {
    if (!Body) return;
    const Vec3 carried =
        Camera::Main()->ScreenToWorldPoint({i_Finger, SelectionDistance}) - OriginalScreenTargetPosition;
    // The speed grows with the lag and is zero once the body has caught up.
    Body->SetVelocity((OriginalRigidbodyPos + carried - Body->Position()) * ForceAmount * Time::k_PhysicsStep);
}

} // namespace Cellblock
