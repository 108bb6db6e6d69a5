#pragma once

#include "framework/Game.h"

namespace Cellblock {

class RateUsPopUp;

/// Holds the popups that ask the player's opinion.
class InteractionManager final : public Component {
public:
    Ref<RateUsPopUp> RateUsPopup;
};

} // namespace Cellblock
