#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterFollowToPlayer;
class CharacterMoveController;

/// A prisoner who trails the player through the yard until a game begins, and then goes to his own place.
struct FollowPlayerData {
    Ref<Cellblock::CharacterFollowToPlayer> CharacterFollowToPlayer;
    Ref<Cellblock::CharacterMoveController> CharacterMoveController; ///< the same prisoner's
    Ref<SceneObject> MoveTarget; ///< his place, or the path to it

    /// Stops trailing, and walks to the place.
    void StopFollow() const;
};

} // namespace Cellblock
