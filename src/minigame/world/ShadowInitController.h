#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Knows the shadow settings of a place, for when the player is brought back to it.
class ShadowInitController : public Component {
public:
    virtual void ReInitShadow() {}
};

} // namespace Cellblock
