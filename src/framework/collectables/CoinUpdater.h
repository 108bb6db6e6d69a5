#pragma once

#include "framework/collectables/CoinContainer.h"

namespace Cellblock {

/// A counter that follows `OnCoinsAmountChanged`, and so misses coins that arrive as collectables.
class CoinUpdater final : public CoinContainer {
public:
    bool AutoPopAnimation = true;

    void CoinsChanged(int i_Value) { SetCoins(i_Value, AutoPopAnimation); }

protected:
    void OnEnable() override;
};

} // namespace Cellblock
