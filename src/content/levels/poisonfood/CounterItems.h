#pragma once

#include "framework/Game.h"

namespace Cellblock {

class PoisonTheFood;
class PoisonTheFoodTray;

// What stands on the canteen's counter and is carried in its line, each a prop that the serving rules move.

/// The five dishes in their pans, the ketchup, the mustard and the sleeping pills, the arrow over the pills and the big
/// Next button, all handed to the rules.
void AddCounterItems(SceneObject& i_Root, PoisonTheFood& io_Part);

/// An empty tray, with the places where a dish sits and where a bottle is held to pour over it.
PoisonTheFoodTray& AddTray(SceneObject& i_Parent);

} // namespace Cellblock
