#pragma once

#include "framework/collectables/CollectableSenderBase.h"

#include <string>

namespace Cellblock {

/// Flies an amount from any point of the screen. It is anchored at the HUD canvas's bottom left corner.
class UniversalCollectableSender final : public CollectableSenderBase {
public:
    /// Calls back once, when the whole amount has been credited.
    void Send(eCollectableType i_CollectableType, int i_CollectableAmount, const std::string& i_SenderType,
              Vec2 i_ScreenPosition, Action i_CompleteCallback = {});
};

} // namespace Cellblock
