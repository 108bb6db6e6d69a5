#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"

namespace Cellblock {

// What the smoker of the level and the smoker of the free-run part have in common.

/// Seconds that a press may last before a cop who sees it takes it for smoking.
inline constexpr float k_UnnoticedSmokeTime = 0.35f;

/// The anchor that the cigarette moves to once the frame's bones are posed.
struct NeedToUpdateSigaretteParent {
    Ref<SceneObject> NewParent;
    bool IsAnimation = false;
};

struct SmokerHapticData {
    HapticDataV2 StartSmoke;
    HapticDataV2 Smoking;
    HapticDataV2 StopSmoke;
};

} // namespace Cellblock
