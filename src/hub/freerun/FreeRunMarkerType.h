#pragma once

#include "framework/Game.h"
#include "framework/config/eGameLoadType.h"

namespace Cellblock {

/// Sits beside a marker's part, and says how the mini-game that the part launches is loaded.
class FreeRunMarkerType final : public Component {
public:
    eGameLoadType GameLoadType = eGameLoadType::Simple;
};

} // namespace Cellblock
