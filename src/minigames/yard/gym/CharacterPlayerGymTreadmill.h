#pragma once

#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterPlayerRun.h"

namespace Cellblock {

/// The player in the gym, who strikes a pose after each exercise and cheers at the end.
class CharacterPlayerGymTreadmill final : public CharacterPlayerRun {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Victory, VictoryId)

    /// The cheer at the end, or the pose after an exercise.
    void StartWinAnimation(bool i_IsFinish);
    void StopWinAnimation();
};

} // namespace Cellblock
