/*
 * Hands the prisoner from one mover to the other, stopping the follower first so that the two do
 * not steer him at once.
 */
#include "minigames/yard/FollowPlayerData.h"

#include "minigame/characters/CharacterFollowToPlayer.h"
#include "minigame/characters/CharacterMoveController.h"

namespace Cellblock {

void FollowPlayerData::StopFollow() const {
    CharacterFollowToPlayer->StopFollow();
    CharacterMoveController->StartMove(MoveTarget, true, {}, false);
}

} // namespace Cellblock
