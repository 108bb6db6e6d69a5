/*
 * Drives a noise component's amplitude and frequency gains up, holds them, then drives them back
 * to zero. The player's shake event enters through the short form, which fills in fixed ramps for
 * the full one.
 */
#include "minigame/cameras/CameraShaker.h"

#include "engine/tween/Tweens.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"

namespace Cellblock {
namespace {

Tween tweenGains(CameraNoise& io_Noise, float i_Amplitude, float i_Frequency, float i_Seconds) {
    Tweens::Field(io_Noise, io_Noise.m_AmplitudeGain, i_Amplitude, i_Seconds);
    // Both tweens last equally long, so the one returned can stand for the pair when a caller
    // waits for completion.
    return Tweens::Field(io_Noise, io_Noise.m_FrequencyGain, i_Frequency, i_Seconds);
}

} // namespace

void CameraShaker::Initialize() {
    Noise->m_AmplitudeGain = Noise->m_FrequencyGain = 0;
}
void CameraShaker::OnEnable() {
    Listen(CharacterStealthMasterPlayer::OnCameraShake, &CameraShaker::ShakeCameraSimple);
}

void CameraShaker::ShakeCameraSimple(float i_Amplitude, float i_Frequency, float i_ShakeDuration) {
    constexpr float k_Ramp = 0.1f;
    // A shake of 1 second thus takes 0.1 + 1 + 0.1 = 1.2 seconds.
    ShakeCamera(i_Amplitude, i_Frequency, k_Ramp, i_ShakeDuration, k_Ramp);
}

void CameraShaker::ShakeCamera(float i_Amplitude, float i_Frequency, float i_ActivateDuration, float i_ShakeDuration,
                               float i_DeactivateDuration) {
    tweenGains(*Noise, i_Amplitude, i_Frequency, i_ActivateDuration).OnComplete(*this, [=, this] {
        Tweens::After(*this, i_ShakeDuration, [=, this] { tweenGains(*Noise, 0, 0, i_DeactivateDuration); });
    });
}

} // namespace Cellblock
