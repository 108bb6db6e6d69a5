/*
 * Forwards the vibration switch to the stored settings, so separate `HapticSpawnData` objects
 * share one value.
 */
#include "framework/config/HapticDataV2.h"

#include "framework/storage/StorageManager.h"

namespace Cellblock {

bool HapticSpawnData::IsWork() const {
    return StorageManager::Instance().IsVibrationOn();
}

void HapticSpawnData::SetIsWork(bool i_IsWork) const {
    StorageManager::Instance().SetIsVibrationOn(i_IsWork);
}

} // namespace Cellblock
