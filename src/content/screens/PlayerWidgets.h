#pragma once

#include "content/kit/Placement.h"

namespace Cellblock {

class BuffMeter;
class PlayerNameInput;

/// A text field, named "PlayerName", that shows and stores the player's name; usually 640 x 120.
PlayerNameInput& AddPlayerNameField(WidgetParent i_Parent, const Placement& i_Place);
/// A bar with a flexed arm at its left end.
BuffMeter& AddBuffMeter(WidgetParent i_Parent, const Placement& i_Place);

} // namespace Cellblock
