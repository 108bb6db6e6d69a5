#pragma once

#include "content/kit/People.h"
#include "content/sets/Yard.h"
#include "framework/config/GameConstants.h"

namespace Cellblock {

class CharacterPlayerRun;

/// The ground of a yard game played as a level of its own: day three's yard, the player at the gym's door, and the
/// level of the game's kind, whose camera follows him.
struct YardPartGround {
    Cellblock::Yard Yard;
    Moving<CharacterPlayerRun, PlayerMoveController> Player;
};
YardPartGround BuildYardPartGround(SceneObject& i_Root, GameConstants::eMiniGameType i_Kind);

} // namespace Cellblock
