#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Engine {

class Avatar;

/// One frame's wishes for where a person's hands, feet and gaze go, in world space.
struct AvatarIK {
    struct Limb {
        Vec3 Position{0};
        float PositionWeight = 0;
        Quat Rotation = Quat(1, 0, 0, 0);
        float RotationWeight = 0;
        Vec3 Hint{0};
        float HintWeight = 0;
    };

    std::array<Limb, 4> Limbs; ///< in the order of eIKGoal and eIKHint
    Vec3 LookAt{0};
    float LookAtWeight = 0;

    /// Turns the bones from the pose that they have now.
    void Apply(const Avatar& i_Avatar) const;
};

} // namespace Engine
