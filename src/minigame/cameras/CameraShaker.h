#pragma once

#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/VirtualCamera.h"
#include "framework/Game.h"

namespace Cellblock {

/// Gives a virtual camera a burst of noise when the stealth level's player lands a stab.
class CameraShaker final : public Component {
public:
    Ref<VirtualCamera> Camera;
    Ref<CameraNoise> Noise;

    /// Stills the noise.
    void Initialize();
    /// Durations are seconds. Shakes that overlap simply do.
    void ShakeCameraSimple(float i_Amplitude, float i_Frequency, float i_ShakeDuration);
    void ShakeCamera(float i_Amplitude, float i_Frequency, float i_ActivateDuration, float i_ShakeDuration,
                     float i_DeactivateDuration);

protected:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
};

} // namespace Cellblock
