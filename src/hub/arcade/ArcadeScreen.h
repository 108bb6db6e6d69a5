#pragma once

#include "framework/Game.h"

namespace Cellblock {

class MenuObject;

/// What the cell's screen shows while the player stands at the cabinet.
class ArcadeScreen final : public Component {
public:
    Ref<MenuObject> Root;
};

} // namespace Cellblock
