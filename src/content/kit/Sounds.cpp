#include "content/kit/Sounds.h"

namespace Cellblock {

std::shared_ptr<const AudioClip> ClickSound() {
    constexpr float k_Length = 0.07f; // seconds
    constexpr float k_Attack = 0.002f; // seconds; a sudden start would crackle

    auto clip = std::make_shared<AudioClip>();
    clip->Samples.resize(static_cast<std::size_t>(k_Length * AudioClip::k_SampleRate));
    float time = 0;
    float phase = 0;
    for (float& sample : clip->Samples) {
        const float pitch = 480 + 620 * std::exp(-time / 0.012f); // hertz, falling like a bubble's
        const float loudness = 0.45f * Clamp01(time / k_Attack) * std::pow(1 - time / k_Length, 3.f);
        sample = loudness * std::sin(phase);
        phase += 2 * k_Pi * pitch / AudioClip::k_SampleRate;
        time += 1.f / AudioClip::k_SampleRate;
    }
    return clip;
}

} // namespace Cellblock
