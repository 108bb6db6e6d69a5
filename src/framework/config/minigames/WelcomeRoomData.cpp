/*
 * Draws the pose in which the player is found, using each entry's `Chance` as its weight and
 * `Default` when nothing is picked.
 */
#include "framework/config/minigames/WelcomeRoomData.h"

#include "framework/util/WeightedPick.h"

namespace Cellblock {

eStartAnimationType MiniGamesData::WelcomeRoomData::StartAnimationData::GetNewRandomStartAnimation() const {
    const auto* pick = WeightedPick(m_StartAnimatioChanceDatas, &StartAnimatioChanceData::Chance);
    return pick ? pick->AnimationType : eStartAnimationType::Default;
}

} // namespace Cellblock
