/*
 * Lays out the shared skeleton as a flat list of joints, and derives from it each bone's offset
 * from its parent.
 */
#include "content/kit/FigureRig.h"

namespace Cellblock::FigureRig {
namespace {

// A joint's index is its place in the list, so the calls must follow the order of eBone and then
// of eDetailBone. One out of place would shift the names and parents of those after it.
std::vector<Joint> makeJoints() {
    std::vector<Joint> joints;
    const auto add = [&](auto i_Parent, Vec3 i_Position, std::string_view i_Name = {}) {
        const std::string_view name = i_Name.empty() ? BoneName(static_cast<eBone>(joints.size())) : i_Name;
        joints.push_back({std::string(name), static_cast<int>(i_Parent), i_Position});
    };
    const auto addLimbs = [&](eBone i_Parent, Vec3 i_Upper, Vec3 i_Lower, Vec3 i_End) {
        for (const Vec3& side : {Vec3(-1, 1, 1), Vec3(1)}) {
            add(i_Parent, i_Upper * side);
            add(joints.size() - 1, i_Lower * side);
            add(joints.size() - 1, i_End * side);
        }
    };
    add(-1, k_Hips);
    add(eBone::Hips, k_Waist);
    add(eBone::Spine, k_Neck);
    addLimbs(eBone::Spine, k_Shoulder, k_Elbow, k_Hand);
    addLimbs(eBone::Hips, k_HipJoint, k_Knee, k_Ankle);

    // The pivot lies inside the head at eye height, so scaling these bones closes the eyes towards
    // their own line and draws them back.
    const Vec3 behindEyes{0, k_EyeHeight, 0};
    add(eBone::Head, behindEyes, "Lids");
    add(eDetailBone::Lids, behindEyes, "Eyes");
    add(eDetailBone::Eyes, behindEyes, "Pupils");
    add(eBone::Head, WithX(k_Brow, -k_Brow.x), "LeftBrow");
    add(eBone::Head, k_Brow, "RightBrow");
    add(eBone::Head, k_Mouth, "MouthCorners");
    add(eBone::Head, k_Mouth, "Jaw");
    add(eBone::LeftHand, WithX(k_Hand, -k_Hand.x), "LeftFinger");
    add(eBone::RightHand, k_Hand, "RightFinger");
    return joints;
}

} // namespace

const std::vector<Joint>& Joints() {
    static const std::vector<Joint> s_Joints = makeJoints();
    return s_Joints;
}

Vec3 RestOffset(int i_Bone) {
    const Joint& joint = Joints()[i_Bone];
    // No bone is turned at rest, so plain subtraction will do: the waist is 0.12 above the hips.
    return joint.Parent < 0 ? joint.Position : joint.Position - Joints()[joint.Parent].Position;
}

Vec3 EyeScale(float i_Opening) {
    // Shut eyes sink into the head, which uncovers the lashes drawn on it.
    return {1, std::max(i_Opening, 0.1f), Lerp(0.75f, 1.f, i_Opening / 0.4f)};
}

} // namespace Cellblock::FigureRig
