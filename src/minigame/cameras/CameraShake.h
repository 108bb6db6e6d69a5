#pragma once

#include "framework/Game.h"
#include "framework/config/ShakeData.h"

namespace Cellblock {

/// Jitters its node of the camera rig when one of a few things happens in the game, by the configuration's presets.
class CameraShake final : public Component {
public:
    using eEvent = eCameraShakeEvent;
    using ShakeData = Cellblock::ShakeData;
    using ShakeArrayData = Cellblock::ShakeArrayData;

    void NewShakeEvent(eEvent i_Event);
    /// Ignores a missing or disabled preset, and one of lower priority than the running shake.
    void NewShakeEvent(const ShakeData* i_Data);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void stop();

    float m_ShakeNow = 0; ///< seconds left
    float m_ShakeAmount = 0.7f; ///< metres
    bool m_IsShake = false;
    int m_Priority = 0;
};

} // namespace Cellblock
