#pragma once

#include "framework/util/EnumName.h"

#include <vector>

namespace Cellblock {

/// The moments at which the camera shakes.
BOOST_DEFINE_ENUM_CLASS(eCameraShakeEvent, DeathChairWrongCableCut, DrawFightGetHit, KettlebellInputFail)

/// One camera shake preset.
struct ShakeData {
    eCameraShakeEvent Event = eCameraShakeEvent::DeathChairWrongCableCut;
    bool IsWork = false;
    float ShakeTime = 0; ///< seconds
    float ShakeAmount = 0.7f; ///< metres
    int Priority = 0; ///< a running shake yields to an equal or higher one
};

/// The table of camera shake presets.
struct ShakeArrayData {
    std::vector<ShakeData> m_ShakeDatas;

    /// The first preset of that event, or null.
    const ShakeData* GetShakeData(eCameraShakeEvent i_Event) const;
};

} // namespace Cellblock
