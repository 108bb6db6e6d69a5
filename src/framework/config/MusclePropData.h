#pragma once

#include "engine/physics/Muscle.h"
#include "framework/Game.h"
#include "framework/config/GameConstants.h"

#include <vector>

namespace Cellblock {

/// A ragdoll preset: the weights that each group of muscles is tweened to.
struct MusclePropData {
    struct MuscleData {
        eMuscleGroup Group = eMuscleGroup::Hips;
        float PinWeight = 0;
        float MuscleWeight = 0;
        float MuscleDamper = 0;
        float MappingWeight = 0;
    };

    GameConstants::eMusclePropType MuscleType = GameConstants::eMusclePropType::ChangeUpClothSimple;
    float Time = 0; ///< seconds of the tween
    float m_MappingWeightDefault = 0;
    float m_PinWeightDefault = 0;
    float m_MuscleWeightDefault = 0;
    float m_MuscleDamperDefault = 0;
    std::vector<MuscleData> m_MuscleDatas;

    /// Each is the group's own value, else the default.
    float GetMappingWeight(eMuscleGroup i_Group) const;
    float GetPinWeight(eMuscleGroup i_Group) const;
    float GetMuscleWeight(eMuscleGroup i_Group) const;
    float GetMuscleDamper(eMuscleGroup i_Group) const;
};

} // namespace Cellblock
