/*
 * Credits the coin's cost once its flight lands, then returns the coin to its pool, and lets the
 * base class run the callback last, when the balance is already up to date.
 */
#include "framework/collectables/EarnCoinUI.h"

#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void EarnCoinUI::OnAnimComplete() {
    StorageManager& storage = StorageManager::Instance();
    storage.SetCoinsAmount(storage.CoinsAmount() + m_CoinCost);
    PoolManager::Instance().Queue(ePoolType::CoinUI, Object());
    EarnObjectUI::OnAnimComplete();
}

} // namespace Cellblock
