/*
 * Sources make no sound themselves: they add and remove voices in a list that one shared mixer
 * owns. At the end of a frame the mixer renders that list into a block and queues it on the SDL
 * device. Volume, pitch, mute and looping are read from the source at each mix, so changes reach
 * voices that are already playing. Without a device the same mixing runs on real time and its
 * result is dropped, so sounds still end when they should.
 */
#include "engine/platform/AudioSource.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace Engine {
namespace {

/// Points the error stream at nothing while it lives. The sound libraries write their own complaints there when they
/// find no device, and a missing device only means silence.
class QuietErrors {
public:
    QuietErrors() : m_Saved(dup(STDERR_FILENO)) {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // On a failure the saved descriptor is put back and closed, and -1 leaves the destructor
        // nothing to do.
        if (m_Saved < 0 || nothing < 0 || dup2(nothing, STDERR_FILENO) < 0) m_Saved = restore(m_Saved);
        if (nothing >= 0) close(nothing);
    }
    ~QuietErrors() { restore(m_Saved); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    static int restore(int i_Saved) {
        if (i_Saved < 0) return -1;
        // Text still buffered goes out before the descriptor is switched back, so it cannot
        // surface on the real error stream.
        std::fflush(stderr);
        dup2(i_Saved, STDERR_FILENO);
        close(i_Saved);
        return -1;
    }

    int m_Saved;
};

/// Mixes on the main thread, and keeps the device's queue a little ahead of the frames.
class Mixer final : public System {
public:
    struct Voice {
        Ref<const AudioSource> Source;
        // Shared with the source, so giving the source another clip does not cut this voice off.
        std::shared_ptr<const AudioClip> Clip;
        float Volume = 1;
        bool IsOneShot = false;
        double Position = 0; ///< samples
    };

    std::vector<Voice> Voices;
    float MasterVolume = 1;

    ~Mixer() override {
        if (m_Device) SDL_CloseAudioDevice(m_Device);
    }

    void Run(ePhase i_Phase) override {
        if (i_Phase != ePhase::EndOfFrame || Voices.empty()) return;
        // One attempt for the whole run, made when the first voice plays; after a failure the
        // mixer stays silent.
        if (!std::exchange(m_HasTriedDevice, true)) openDevice();

        // Tops the queue up to this frame's time plus the lead. A frame of 0.02 s aims at about
        // 3528 samples; with 2646 still queued, some 882 are mixed. Without a device it is just
        // the frame's 882.
        const int queued = m_Device ? int(SDL_GetQueuedAudioSize(m_Device) / sizeof(float)) : 0;
        const float seconds = Time::RealDelta() + (m_Device ? k_Lead : 0);
        m_Block.assign(size_t(std::max(0, int(seconds * AudioClip::k_SampleRate) - queued)), 0);
        std::erase_if(Voices, [this](Voice& io_Voice) { return !mix(io_Voice); });
        // Clamped only after all voices are summed: two at 0.8 make 1.6, which is cut to 1.
        for (float& sample : m_Block) sample = Clamp(sample, -1, 1);
        if (m_Device) SDL_QueueAudio(m_Device, m_Block.data(), Uint32(m_Block.size() * sizeof(float)));
    }

private:
    static constexpr float k_Lead = 0.06f; ///< seconds

    void openDevice() {
        const QuietErrors quiet;
        if (!Application::Options().UsesDevices || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        const SDL_AudioSpec format{
            .freq = AudioClip::k_SampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // SDL opens a device paused.
        if (m_Device) SDL_PauseAudioDevice(m_Device, 0);
    }

    /// False once the voice has ended.
    bool mix(Voice& io_Voice) {
        const AudioSource* source = io_Voice.Source;
        const std::vector<float>& samples = io_Voice.Clip->Samples;
        if (!source || samples.empty()) return false;
        // A muted voice is still mixed, at zero gain, so it keeps its place in the clip.
        const float gain = source->IsMuted ? 0 : source->Volume * io_Voice.Volume * MasterVolume;
        for (float& out : m_Block) {
            // Checked before each read, so the index stays inside the clip. One-shots end here
            // even when their source loops.
            if (io_Voice.Position >= double(samples.size())) {
                if (io_Voice.IsOneShot || !source->IsLooping) return false;
                io_Voice.Position = 0;
            }
            out += samples[size_t(io_Voice.Position)] * gain;
            // The fraction is dropped on reading: pitch 0.5 reads each sample twice, pitch 2 every
            // other one. A negative pitch counts as 0 and holds the position.
            io_Voice.Position += std::max(source->Pitch, 0.f);
        }
        return true;
    }

    SDL_AudioDeviceID m_Device = 0;
    bool m_HasTriedDevice = false;
    std::vector<float> m_Block;
};

} // namespace

void AudioSource::Play() {
    auto& voices = GetSystem<Mixer>().Voices;
    // Restarts the source's main sound but spares its one-shots. The old voice goes even if no new
    // one can start.
    std::erase_if(voices, [this](const Mixer::Voice& i_Voice) { return i_Voice.Source == this && !i_Voice.IsOneShot; });
    if (Clip && IsActiveAndEnabled()) voices.push_back({this, Clip});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> i_Clip, float i_VolumeScale) {
    if (i_Clip && IsActiveAndEnabled())
        GetSystem<Mixer>().Voices.push_back({this, std::move(i_Clip), i_VolumeScale, true});
}

void AudioSource::Stop() {
    std::erase_if(GetSystem<Mixer>().Voices, [this](const Mixer::Voice& i_Voice) { return i_Voice.Source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(GetSystem<Mixer>().Voices,
                               [this](const Mixer::Voice& i_Voice) { return i_Voice.Source == this; });
}

float AudioSource::MasterVolume() {
    return GetSystem<Mixer>().MasterVolume;
}
// Voices already playing take it up at the next mix.
void AudioSource::SetMasterVolume(float i_Volume) {
    GetSystem<Mixer>().MasterVolume = i_Volume;
}

} // namespace Engine
