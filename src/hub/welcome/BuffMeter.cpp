/*
 * Sets the bar without animation on enabling, then animates it on each buff level change, reading
 * the progression afresh from the settings both times.
 */
#include "hub/welcome/BuffMeter.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/storage/StorageManager.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

void BuffMeter::OnEnable() {
    show(false);
    Listen(StorageManager::OnBuffLevelChanged, [this] { show(true); });
}

void BuffMeter::show(bool i_IsAnimated) {
    m_ProgressBar->SetProgress(GameConfig::Instance().Settings.Buff.LevelProgression(), i_IsAnimated);
}

} // namespace Cellblock
