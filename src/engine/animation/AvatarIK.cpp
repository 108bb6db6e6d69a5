/*
 * Bends an already posed person towards the frame's goals by setting world rotations on the bones,
 * with limb lengths measured from the pose. The gaze comes first because turning the spine carries
 * along whatever hangs below it, and limbs must be solved from where their roots end up. Each limb
 * is then solved on its own; one whose weights are all 0 is left alone.
 */
#include "engine/animation/AvatarIK.h"

#include "engine/animation/Avatar.h"
#include "engine/animation/Limb.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float k_MaxLookYaw = 95; // degrees, from where the hips face
constexpr float k_MaxLookPitch = 55; // degrees
constexpr float k_SpineShareOfLook = 0.25f;

// Multiplying from the left applies the turn in world space, on top of the bone's rotation.
void turn(SceneObject& i_Bone, Vec3 i_From, Vec3 i_To) {
    i_Bone.SetRotation(FromToRotation(i_From, i_To) * i_Bone.Rotation());
}

void look(const Avatar& i_Avatar, Vec3 i_Point, float i_Weight) {
    const SceneObject* hips = i_Avatar.Bone(eBone::Hips);
    SceneObject* spine = i_Avatar.Bone(eBone::Spine);
    SceneObject* head = i_Avatar.Bone(eBone::Head);
    if (!hips || !spine || !head) return;

    const Quat body = hips->Rotation();
    const Vec3 way = glm::inverse(body) * (i_Point - head->Position());
    // In the hips' frame +z is ahead: a point straight behind gives a yaw of 180 degrees, held at
    // 95; one as far up as ahead gives a pitch of -45.
    const float yaw = std::clamp(glm::degrees(std::atan2(way.x, way.z)), -k_MaxLookYaw, k_MaxLookYaw);
    const float pitch =
        std::clamp(glm::degrees(std::atan2(-way.y, std::hypot(way.x, way.z))), -k_MaxLookPitch, k_MaxLookPitch);
    // Worked out before the spine turns and set after it, so the spine's share is not added to the
    // head's turn. At a yaw of 80 and full weight the spine twists by 20 degrees.
    const Quat looking = glm::slerp(head->Rotation(), body * Euler(Vec3(pitch, yaw, 0)), i_Weight);
    const float twist = glm::radians(yaw) * k_SpineShareOfLook * i_Weight;
    spine->SetRotation(glm::angleAxis(twist, body * Vec3(0, 1, 0)) * spine->Rotation());
    head->SetRotation(looking);
}

void reach(const Avatar& i_Avatar, eBone i_Upper, float i_JointSide, const AvatarIK::Limb& i_Goal) {
    const auto bone = [&](int i_Step) { return i_Avatar.Bone(static_cast<eBone>(static_cast<int>(i_Upper) + i_Step)); };
    SceneObject *upper = bone(0), *lower = bone(1), *end = bone(2);
    if (!upper || !lower || !end) return;

    if (i_Goal.PositionWeight > 0 || i_Goal.HintWeight > 0) {
        const Vec3 root = upper->Position(), middle = lower->Position(), tip = end->Position();
        // With only a hint weight the target is the tip's own position, and just the bending side
        // changes.
        const Vec3 target = glm::mix(tip, i_Goal.Position, i_Goal.PositionWeight);

        // The joint keeps the side it sticks out on as the limb swings over; a straight limb bends the natural way.
        const Vec3 along = Normalized(tip - root);
        const Vec3 bulge = middle - root - along * glm::dot(middle - root, along);
        const Vec3 side = Normalized(bulge + upper->Rotation() * Vec3(0, 0, 0.001f * i_JointSide));
        const Vec3 bend = glm::mix(FromToRotation(tip - root, target - root) * side, Normalized(i_Goal.Hint - root),
                                   i_Goal.HintWeight);

        const LimbSolution limb =
            SolveLimb(root, glm::distance(root, middle), glm::distance(middle, tip), target, bend);
        turn(*upper, middle - root, limb.Middle - root);
        // The first turn has moved the end, so its position is read again; the joint now sits at
        // limb.Middle.
        turn(*lower, end->Position() - limb.Middle, limb.End - limb.Middle);
    }
    if (i_Goal.RotationWeight > 0)
        end->SetRotation(glm::slerp(end->Rotation(), i_Goal.Rotation, i_Goal.RotationWeight));
}

} // namespace

void AvatarIK::Apply(const Avatar& i_Avatar) const {
    constexpr float k_Knee = 1, k_Elbow = -1;
    if (LookAtWeight > 0) look(i_Avatar, LookAt, LookAtWeight);
    reach(i_Avatar, eBone::LeftUpperLeg, k_Knee, Limbs[0]);
    reach(i_Avatar, eBone::RightUpperLeg, k_Knee, Limbs[1]);
    reach(i_Avatar, eBone::LeftUpperArm, k_Elbow, Limbs[2]);
    reach(i_Avatar, eBone::RightUpperArm, k_Elbow, Limbs[3]);
}

} // namespace Engine
