/*
 * Drives the player's victory poses through two animator parameters.
 */
#include "minigames/yard/gym/CharacterPlayerGymTreadmill.h"

#include "engine/animation/Animator.h"

namespace Cellblock {

void CharacterPlayerGymTreadmill::StartWinAnimation(bool i_IsFinish) {
    // The id goes in before the flag, so the pose that Victory starts is already the right one.
    Animator().SetInteger(EnumName(eAnimatorParameters::VictoryId), i_IsFinish ? 1 : 0);
    Animator().SetBool(EnumName(eAnimatorParameters::Victory), true);
}

void CharacterPlayerGymTreadmill::StopWinAnimation() {
    Animator().SetBool(EnumName(eAnimatorParameters::Victory), false);
}

} // namespace Cellblock
