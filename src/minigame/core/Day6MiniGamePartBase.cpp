/*
 * Draws the player's character and animator weight setter out of the one controller it is given,
 * then passes the callback to the base hook, so that a part finds these fields filled when its
 * play begins.
 */
#include "minigame/core/Day6MiniGamePartBase.h"

#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"

namespace Cellblock {

void Day6MiniGamePartBase::StartMiniGame(PlayerMoveController& i_PlayerMoveController,
                                         CompletedEvent i_CompletedEvent) {
    m_PlayerMoveController = i_PlayerMoveController;
    m_Player = i_PlayerMoveController.CharacterPlayerRun();
    m_PlayerAnimatorWeightSetter = i_PlayerMoveController.Object().Get<AnimatorWeightSetter>();
    startMiniGame(std::move(i_CompletedEvent));
}

} // namespace Cellblock
