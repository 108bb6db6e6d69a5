/*
 * Builds the physical body a figure falls with, by giving the avatar's bones muscles, joint limits
 * and colliders. AddFigureRagdoll makes the holder object, then hands its ragdoll to the trunk,
 * arm and leg builders, which add one limb at a time. Sizes and offsets are derived from the rig's
 * rest joints, so a change there carries the colliders along. A parent bone gets its muscle before
 * its children do.
 */
#include "content/kit/FigureRagdoll.h"

#include "content/kit/FigureRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "framework/config/eLayers.h"

namespace Cellblock {
namespace {

/// Masses are kept close to one another, since a light limb on a heavy one makes a joint shake.
SceneObject& addLimb(Ragdoll& i_Ragdoll, eMuscleGroup i_Group, SceneObject* i_Bone, float i_Mass,
                     JointLimits i_Limits) {
    return i_Ragdoll.AddMuscle({i_Group, i_Bone, i_Mass, i_Limits}).Body->Object();
}

/// A capsule that hangs from its bone.
void addSegment(SceneObject& i_Limb, float i_Length, float i_Radius) {
    i_Limb.Add<CapsuleCollider>(i_Radius, i_Length + i_Radius, Vec3(0, -i_Length / 2, 0));
}

/// The limits of a right limb, for either side.
JointLimits sided(bool i_IsRight, Vec3 i_Min, Vec3 i_Max) {
    if (i_IsRight) return {i_Min, i_Max};
    // Mirroring keeps x but negates y and z, which also swaps the ends of their ranges. The right
    // upper arm's z from 25 to 140 becomes -140 to -25 on the left.
    return {{i_Min.x, -i_Max.y, -i_Max.z}, {i_Max.x, -i_Min.y, -i_Min.z}};
}

void addTrunk(Ragdoll& i_Ragdoll, const Avatar& i_Avatar) {
    using namespace FigureRig;
    const float chest = k_Neck.y - k_Waist.y;
    addLimb(i_Ragdoll, eMuscleGroup::Hips, i_Avatar.Bone(eBone::Hips), 5, {})
        .Add<CapsuleCollider>(0.17f, 2 * k_BodyHalfWidth, Vec3(0, 0.03f, 0), 0);
    // The box is 0.06 shorter than the 0.46 from waist to neck, which leaves 0.03 free at each
    // end.
    addLimb(i_Ragdoll, eMuscleGroup::Spine, i_Avatar.Bone(eBone::Spine), 5, {{-20, -25, -15}, {25, 25, 15}})
        .Add<BoxCollider>(Vec3(1.7f * k_BodyHalfWidth, chest - 0.06f, 1.9f * k_BodyHalfDepth), Vec3(0, chest / 2, 0));
    addLimb(i_Ragdoll, eMuscleGroup::Head, i_Avatar.Bone(eBone::Head), 3.5f, {{-25, -45, -20}, {30, 45, 20}})
        .Add<SphereCollider>(k_HeadRadii.y + 0.01f, k_HeadCentre - k_Neck);
}

void addArm(Ragdoll& i_Ragdoll, const Avatar& i_Avatar, bool i_IsRight) {
    using namespace FigureRig;
    SceneObject* upper = i_Avatar.Bone(i_IsRight ? eBone::RightUpperArm : eBone::LeftUpperArm);
    SceneObject* lower = i_Avatar.Bone(i_IsRight ? eBone::RightLowerArm : eBone::LeftLowerArm);
    SceneObject* hand = i_Avatar.Bone(i_IsRight ? eBone::RightHand : eBone::LeftHand);
    addSegment(addLimb(i_Ragdoll, eMuscleGroup::Arm, upper, 1.5f, sided(i_IsRight, {-150, -50, 25}, {50, 50, 140})),
               k_Shoulder.y - k_Elbow.y, 0.08f);
    // The elbow turns about x alone, and the opposite way from the knee. The segment is 0.192
    // long, so it ends where the ball of the hand begins.
    addSegment(addLimb(i_Ragdoll, eMuscleGroup::Arm, lower, 1.2f, {{-120, 0, 0}, {0, 0, 0}}),
               k_Elbow.y - k_Hand.y - k_HandRadius, 0.065f);
    addLimb(i_Ragdoll, eMuscleGroup::Hand, hand, 1, {Vec3(-15), Vec3(15)}).Add<SphereCollider>(k_HandRadius);
}

void addLeg(Ragdoll& i_Ragdoll, const Avatar& i_Avatar, bool i_IsRight) {
    using namespace FigureRig;
    SceneObject* upper = i_Avatar.Bone(i_IsRight ? eBone::RightUpperLeg : eBone::LeftUpperLeg);
    SceneObject* lower = i_Avatar.Bone(i_IsRight ? eBone::RightLowerLeg : eBone::LeftLowerLeg);
    addSegment(addLimb(i_Ragdoll, eMuscleGroup::Leg, upper, 2.5f, sided(i_IsRight, {-50, -25, 6}, {25, 25, 45})),
               k_HipJoint.y - k_Knee.y, 0.1f);
    // The shoe is part of the shin.
    SceneObject& shin = addLimb(i_Ragdoll, eMuscleGroup::Leg, lower, 2, {{0, 0, 0}, {110, 0, 0}});
    addSegment(shin, k_Knee.y - k_Ankle.y, 0.09f);
    // At rest the centre is 0.07 above the floor, the same as the radius, so the shoe just touches
    // the ground.
    shin.Add<SphereCollider>(0.07f, Vec3(0, 0.07f - k_Knee.y, 0.12f));
}

} // namespace

Ragdoll& AddFigureRagdoll(Avatar& i_Avatar) {
    SceneObject& holder = i_Avatar.Object().AddChild("Ragdoll");
    holder.SetLayer(LayerOf(eLayers::Ragdoll));
    Ragdoll& ragdoll = holder.Add<Ragdoll>();
    addTrunk(ragdoll, i_Avatar);
    for (const bool isRight : {false, true}) {
        addArm(ragdoll, i_Avatar, isRight);
        addLeg(ragdoll, i_Avatar, isRight);
    }
    return ragdoll;
}

} // namespace Cellblock
