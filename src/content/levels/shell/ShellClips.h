#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
}

namespace Cellblock {

class CharacterController;
class ShellMiniGame;

/// The dealer sits on his crate with his hands over the cups, talks the player in while `Talk` is set, throws up his
/// hands on `Defeat` (the player found the ball) and laughs on `Victory`.
void AddDealerActing(CharacterController& io_Dealer);
/// An onlooker stands by with folded arms, and cheers each round that the player wins.
void AddOnlookerActing(Engine::Animator& io_Onlooker);
/// The player hangs his head when the table's mission ends with more rounds lost than won.
void AddShellPlayerActing(CharacterController& io_Player, ShellMiniGame& i_Part);

} // namespace Cellblock
