#pragma once

#include "engine/core/Template.h"
#include "framework/Game.h"

namespace Cellblock {

class Letter;
class LetterSpawner;
class Shredder;
class SortLetterTable;

// The working props of the mail desk. Each stands where the mail room's places say.

inline constexpr float k_LetterThickness = 0.035f; ///< metres
inline constexpr Vec2 k_LetterSize{0.5f, 0.34f}; ///< metres, across and along the desk's depth

/// An envelope, clean or marked in red, with a trail at each side: green behind it on the way to the tray and red on
/// the way to the shredder.
Engine::Template<Letter> LetterTemplate();

/// The spring-loaded feeder in the desk's hole, which keeps the top of the pile in a wire basket above the desk.
LetterSpawner& AddLetterFeeder(SceneObject& i_Parent);

/// The out tray at the desk's west end, open to the east so that each letter slides in under the stack.
SortLetterTable& AddOutTray(SceneObject& i_Parent);

/// The shredder by the desk's east end, with a hopper on top that the letters drop into.
Shredder& AddShredder(SceneObject& i_Parent);

} // namespace Cellblock
