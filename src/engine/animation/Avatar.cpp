/*
 * Maps each bone to its name and its scene object by using the enumerator as an array index, so
 * the name table must keep the enum's order.
 */
#include "engine/animation/Avatar.h"

#include "engine/core/SceneObject.h"

namespace Engine {

std::string_view BoneName(eBone i_Bone) {
    static constexpr std::array<std::string_view, k_BoneCount> k_Names = {
        "Hips",         "Spine",         "Head",          "LeftUpperArm",  "LeftLowerArm",
        "LeftHand",     "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
        "LeftLowerLeg", "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot"};
    return k_Names[static_cast<int>(i_Bone)];
}

SceneObject* Avatar::Bone(eBone i_Bone) const {
    return m_Bones[static_cast<int>(i_Bone)];
}

// A second call for the same bone replaces the first.
void Avatar::SetBone(eBone i_Bone, SceneObject& i_Object) {
    m_Bones[static_cast<int>(i_Bone)] = i_Object;
}

} // namespace Engine
