#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The place for a player's feedback to be gathered; the game asks for none yet, so it does nothing.
class FeedbackManagerBase : public Component {};

class FeedbackManager final : public FeedbackManagerBase {};

} // namespace Cellblock
