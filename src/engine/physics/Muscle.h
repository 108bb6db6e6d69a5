#pragma once

#include "engine/core/Ref.h"

namespace Engine {

class Joint;
class RigidBody;
class SceneObject;

enum class eMuscleGroup { Hips = 0, Spine = 1, Head = 2, Arm = 3, Hand = 4, Leg = 5 };

/// One limb of a ragdoll and how it follows its bone. The weights run from 0 to 1 and may be tweened at any time.
struct Muscle final : Referable {
    eMuscleGroup Group = eMuscleGroup::Hips;
    Ref<SceneObject> Target; ///< the animated bone
    Ref<RigidBody> Body; ///< its object is the limb, which also carries the collider and the joint
    Ref<Engine::Joint> Joint; ///< to the parent limb; the hips have none

    float MappingWeight = 1; ///< how much of the limb's pose shows on the bone
    float PinWeight = 1; ///< how firmly the limb is held to the bone's place in the world; below 0.3 it sags
    float MuscleWeight = 1; ///< how firmly it keeps the animated angle to its parent limb
    float MuscleDamper = 1; ///< 0 wobbles after a push, 1 settles without overshoot
    bool MapsPosition = false; ///< the bone takes the limb's position too, as the hips always do
};

} // namespace Engine
