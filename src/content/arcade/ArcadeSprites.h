#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Cellblock {

/// The comic-book art of the arcade game.
namespace ArcadeSprites {

/// An empty yellow explosion.
Sprite Burst();
/// A life that is left, or one that is lost.
Sprite Heart(bool i_IsLeft);
/// Explosions that say "POW!" and the like.
std::vector<Sprite> HitWords();

} // namespace ArcadeSprites

} // namespace Cellblock
