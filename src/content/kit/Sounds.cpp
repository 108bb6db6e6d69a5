#include "content/kit/Sounds.h"

#include <array>
#include <cstdint>

namespace Cellblock {
namespace {

constexpr float k_SampleTime = 1.f / AudioClip::k_SampleRate; ///< seconds

float pitchOf(int i_Note) {
    return 440 * std::exp2(float(i_Note - 69) / 12);
}

/// Noise of its own, so that making a sound draws nothing from the game's random numbers.
class Hiss {
public:
    float Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return float(m_State) / float(UINT32_MAX) * 2 - 1;
    }

private:
    std::uint32_t m_State = 0x9e3779b9;
};

/// Adds a voice into a loop, wrapping what rings past its end round to its start.
void ringInto(std::vector<float>& io_Loop, float i_Start, float i_Length, const std::function<float(float)>& i_Voice) {
    const auto first = std::size_t(i_Start * AudioClip::k_SampleRate);
    const auto count = std::size_t(i_Length * AudioClip::k_SampleRate);
    for (std::size_t i = 0; i < count; ++i) io_Loop[(first + i) % io_Loop.size()] += i_Voice(float(i) * k_SampleTime);
}

/// A struck wooden bar: a ringing tone, and a bright knock at its start.
std::function<float(float)> xylophone(int i_Note, float i_Loudness) {
    const float pitch = pitchOf(i_Note);
    return [=](float i_Time) {
        const float attack = Clamp01(i_Time / 0.003f);
        const float tone = std::sin(2 * k_Pi * pitch * i_Time) * std::exp(-i_Time / 0.16f);
        const float knock = 0.35f * std::sin(2 * k_Pi * 3.9f * pitch * i_Time) * std::exp(-i_Time / 0.025f);
        return i_Loudness * attack * (tone + knock);
    };
}

/// A round, plucked bass that fades out before the next one.
std::function<float(float)> bass(int i_Note, float i_Length) {
    const float pitch = pitchOf(i_Note);
    return [=](float i_Time) {
        const float envelope =
            Clamp01(i_Time / 0.006f) * std::exp(-i_Time / 0.22f) * Clamp01((i_Length - i_Time) / 0.03f);
        const float phase = 2 * k_Pi * pitch * i_Time;
        return 0.2f * envelope * (std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase));
    };
}

} // namespace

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

std::shared_ptr<const AudioClip> MusicLoop() {
    constexpr float k_Beat = 60.f / 116; // seconds
    constexpr float k_Step = k_Beat / 2; // an eighth
    constexpr int k_Rest = -1;
    // C, A minor, F and G, a bar each; the bass bounces between root and fifth, the chord answers on the off-beats.
    constexpr std::array<std::array<int, 3>, 4> k_Chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    constexpr std::array<std::array<int, 2>, 4> k_Bass{{{36, 43}, {33, 40}, {41, 36}, {43, 38}}};
    constexpr std::array<std::array<int, 8>, 4> k_Tune{{{76, k_Rest, 79, k_Rest, 84, k_Rest, 79, 76},
                                                        {81, k_Rest, 84, k_Rest, 81, 79, 76, k_Rest},
                                                        {77, k_Rest, 81, k_Rest, 84, k_Rest, 81, 77},
                                                        {79, k_Rest, 74, k_Rest, 71, 74, 79, k_Rest}}};
    constexpr float k_Bar = 4 * k_Beat;

    auto clip = std::make_shared<AudioClip>();
    std::vector<float>& loop = clip->Samples;
    loop.assign(std::size_t(k_Chords.size() * k_Bar * AudioClip::k_SampleRate), 0);

    for (std::size_t bar = 0; bar < k_Chords.size(); ++bar) {
        const float start = float(bar) * k_Bar;
        for (int beat = 0; beat < 4; ++beat) {
            const float at = start + float(beat) * k_Beat;
            if (beat % 2 == 0)
                ringInto(loop, at, k_Beat, bass(k_Bass[bar][beat / 2], k_Beat));
            else
                for (const int note : k_Chords[bar]) ringInto(loop, at, 0.5f, xylophone(note, 0.035f));
        }
        for (std::size_t step = 0; step < 8; ++step)
            if (k_Tune[bar][step] != k_Rest)
                ringInto(loop, start + float(step) * k_Step, 0.9f, xylophone(k_Tune[bar][step], 0.11f));
    }

    // A shaker on every eighth, leaning on the off-beats.
    Hiss hiss;
    for (std::size_t step = 0; step < k_Chords.size() * 8; ++step) {
        const float loudness = step % 2 ? 0.035f : 0.018f;
        float last = 0;
        ringInto(loop, float(step) * k_Step, 0.04f, [&](float i_Time) {
            const float noise = hiss.Next(), bright = noise - last; // the difference keeps the hiss high
            last = noise;
            return loudness * bright * std::exp(-i_Time / 0.012f);
        });
    }
    return clip;
}

std::shared_ptr<const AudioClip> PuffSound() {
    constexpr float k_Length = 0.45f; // seconds

    auto clip = std::make_shared<AudioClip>();
    clip->Samples.resize(std::size_t(k_Length * AudioClip::k_SampleRate));
    Hiss hiss;
    float smooth = 0, phase = 0, time = 0;
    for (float& sample : clip->Samples) {
        smooth += (hiss.Next() - smooth) * (0.05f + 0.25f * std::exp(-time / 0.05f)); // darkens as it dies away
        const float thump = std::sin(phase) * std::exp(-time / 0.08f);
        phase += 2 * k_Pi * (70 + 90 * std::exp(-time / 0.03f)) * k_SampleTime;
        const float envelope = Clamp01(time / 0.004f) * std::pow(1 - time / k_Length, 2.f);
        sample = 0.5f * envelope * (1.4f * smooth + 0.6f * thump);
        time += k_SampleTime;
    }
    return clip;
}

std::shared_ptr<const AudioClip> BonkSound() {
    constexpr float k_Length = 0.32f; // seconds

    auto clip = std::make_shared<AudioClip>();
    clip->Samples.resize(std::size_t(k_Length * AudioClip::k_SampleRate));
    Hiss hiss;
    float phase = 0, time = 0;
    for (float& sample : clip->Samples) {
        // A tone that drops an octave as it dies, over a knock of noise at its start.
        const float pitch = 190 + 230 * std::exp(-time / 0.04f); // hertz
        phase += 2 * k_Pi * pitch * k_SampleTime;
        const float tone = (std::sin(phase) + 0.3f * std::sin(2 * phase)) * std::exp(-time / 0.09f);
        const float knock = hiss.Next() * std::exp(-time / 0.006f);
        const float envelope = Clamp01(time / 0.002f) * std::pow(1 - time / k_Length, 2.f);
        sample = 0.55f * envelope * (tone + 0.5f * knock);
        time += k_SampleTime;
    }
    return clip;
}

} // namespace Cellblock
