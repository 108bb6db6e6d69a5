#pragma once

#include "framework/Game.h"

namespace Engine {
class RigidBody;
} // namespace Engine

namespace Cellblock {

/// A rigid body that chases the finger across the screen, keeping its distance from the main camera.
struct DragData {
    float ForceAmount = 500; ///< speed for each metre of lag, over the length of a physics step
    Ref<RigidBody> Body; ///< null while nothing is held
    float SelectionDistance = 0; ///< metres from the camera at which the finger moves
    Vec3 OriginalScreenTargetPosition;
    Vec3 OriginalRigidbodyPos;

    /// Takes hold of a body that the finger's ray has hit at that point.
    void Grab(RigidBody& i_Body, const Ray& i_Ray, Vec3 i_HitPoint, Vec2 i_Finger);
    /// For each physics step. Does nothing while no body is held.
    void Pull(Vec2 i_Finger) const;
};

} // namespace Cellblock
