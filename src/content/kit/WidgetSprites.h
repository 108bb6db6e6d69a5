#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Cellblock {

/// A button's face in any colour, with its rim and lip. Up to 160 high it is a pill, beyond that a rounded box.
Sprite PillSprite(Color i_Color);
Sprite CardSprite(Color i_Color);
/// The glossy inside of a bar, white so that it can be tinted.
Sprite BarFillSprite();
/// A soft white spot.
Sprite GlowSprite();

/// Like Sprite::Named, but also knows the drawn icons: "coin", "video", "hand" (pointing up, with an ink rim), and,
/// white with an ink rim so that they can be tinted, "tick", "cross", "arrow" (pointing right), "play", "star" and
/// "heart".
Sprite IconSprite(std::string_view i_Name);

} // namespace Cellblock
