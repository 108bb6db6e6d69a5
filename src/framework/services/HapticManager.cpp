/*
 * Passes haptics to the device through a gate that reads both switches at each call, so a changed
 * setting counts from the next haptic; the static `Play` finds that gate for its callers.
 */
#include "framework/services/HapticManager.h"

#include "framework/core/Managers.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void HapticManager::Haptic(eHaptic i_Haptic, bool, bool) const {
    if (Managers::Instance().IsHapticEnabled && StorageManager::Instance().IsVibrationOn())
        Device::PlayHaptic(i_Haptic);
}

void HapticManager::DummyFunction() const {
    Device::PlayHaptic(eHaptic::MediumImpact);
}

void HapticManager::Play(eHaptic i_Haptic) {
    if (const HapticManager* gate = Managers::Instance().HapticManager) gate->Haptic(i_Haptic, false, true);
}

} // namespace Cellblock
