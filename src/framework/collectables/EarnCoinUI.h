#pragma once

#include "framework/collectables/EarnObjectUI.h"

namespace Cellblock {

/// A pooled coin that adds its cost to the balance as it lands.
class EarnCoinUI final : public EarnObjectUI {
public:
    int CoinCost() const { return m_CoinCost; }
    void SetCoinCost(int i_CoinCost) { m_CoinCost = i_CoinCost; }

private:
    void OnAnimComplete() override;

    int m_CoinCost = 0;
};

} // namespace Cellblock
