#pragma once

#include "framework/Game.h"

namespace Cellblock {

class UnlockSystem;

/// The width, in its own units, of the picture that a cut-away is drawn to fill.
inline constexpr float k_CutawayWidth = 2.15f;

/// A padlock sliced open, facing -z, with its key at the height of the origin and two teeth more than pins. It starts
/// inactive, and shrinks away once it has sprung open.
UnlockSystem& AddLockCutaway(SceneObject& i_Parent, int i_PinCount, Color i_Color, const std::string& i_Caption);

} // namespace Cellblock
