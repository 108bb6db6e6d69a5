/*
 * Subscribes to coin changes before showing the stored amount, and shows that first amount without
 * a pop.
 */
#include "framework/collectables/CoinUpdater.h"

#include "framework/storage/StorageManager.h"

namespace Cellblock {

void CoinUpdater::OnEnable() {
    CoinContainer::OnEnable();
    Listen(StorageManager::OnCoinsAmountChanged, &CoinUpdater::CoinsChanged);
    SetCoins(StorageManager::Instance().CoinsAmount(), false);
}

} // namespace Cellblock
