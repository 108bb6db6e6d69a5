#include "minigame/world/FirstSceneOptimize.h"

#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"

namespace Cellblock {

void FirstSceneOptimize::OnStart() {
    static_cast<void>(GameConfig::Instance().Settings.StartDate.DateTimeStart()); // stores the date on a first launch
    Tweens::Move(Object(), Vec3(1), 1).Ease(eEase::OutSine).Delay(0.8f);
}

} // namespace Cellblock
