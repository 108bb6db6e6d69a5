/*
 * Looks up a muscle group's entry in the preset and returns one of its weights, or the preset's
 * default for that weight when the group has no entry.
 */
#include "framework/config/MusclePropData.h"

#include "framework/util/FindFirst.h"

namespace Cellblock {

float MusclePropData::GetMappingWeight(eMuscleGroup i_Group) const {
    const MuscleData* group = FindFirst(m_MuscleDatas, &MuscleData::Group, i_Group);
    // An entry wins as a whole: a listed group whose weight was left at 0 yields 0, not the
    // default. The other three getters follow the same rule.
    return group ? group->MappingWeight : m_MappingWeightDefault;
}

float MusclePropData::GetPinWeight(eMuscleGroup i_Group) const {
    const MuscleData* group = FindFirst(m_MuscleDatas, &MuscleData::Group, i_Group);
    return group ? group->PinWeight : m_PinWeightDefault;
}

float MusclePropData::GetMuscleWeight(eMuscleGroup i_Group) const {
    const MuscleData* group = FindFirst(m_MuscleDatas, &MuscleData::Group, i_Group);
    return group ? group->MuscleWeight : m_MuscleWeightDefault;
}

float MusclePropData::GetMuscleDamper(eMuscleGroup i_Group) const {
    const MuscleData* group = FindFirst(m_MuscleDatas, &MuscleData::Group, i_Group);
    return group ? group->MuscleDamper : m_MuscleDamperDefault;
}

} // namespace Cellblock
