#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// A mono sound.
struct AudioClip {
    static constexpr int k_SampleRate = 44100;

    std::vector<float> Samples; ///< from -1 to 1

    /// Seconds at the normal pitch.
    float Duration() const { return float(Samples.size()) / k_SampleRate; }
};

/// Plays sounds. Without an audio device it keeps time all the same, in silence.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1; ///< a factor on the speed
    bool IsMuted = false;
    bool IsLooping = false;

    /// Starts `Clip` from its beginning.
    void Play();
    /// Plays a sound once, over whatever else is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> i_Clip, float i_VolumeScale = 1);
    /// Stops every sound that it is playing, one-shots too.
    void Stop();
    /// Whether any sound of its is playing.
    bool IsPlaying() const;

    /// A factor on every source; 0 silences the game.
    static float MasterVolume();
    /// Sets the factor on every source.
    static void SetMasterVolume(float i_Volume);

protected:
    void OnDisable() override { Stop(); }
};

} // namespace Engine
