#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string_view>

namespace Engine {

/// The bones of a person. The three bones of each limb are consecutive, from the body outwards.
enum class eBone {
    Hips,
    Spine,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};
inline constexpr int k_BoneCount = static_cast<int>(eBone::RightFoot) + 1;

/// The enumerator's name, which clips and layer masks use for the bone's object.
std::string_view BoneName(eBone i_Bone);

/// Sits on the root of a person's model and says which object is which bone. At rest every bone faces +z with +y up.
class Avatar final : public Component {
public:
    /// Null for a bone that the model lacks.
    SceneObject* Bone(eBone i_Bone) const;
    /// Names the object that serves as the bone.
    void SetBone(eBone i_Bone, SceneObject& i_Object);

private:
    std::array<Ref<SceneObject>, k_BoneCount> m_Bones;
};

} // namespace Engine
