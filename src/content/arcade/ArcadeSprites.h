#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Cellblock {

/// The comic-book art of the arcade game.
namespace ArcadeSprites {

/// An empty yellow explosion.
Sprite Burst();
/// Explosions that say "POW!" and the like.
std::vector<Sprite> HitWords();

} // namespace ArcadeSprites

} // namespace Cellblock
