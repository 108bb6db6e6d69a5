#pragma once

#include "engine/core/Component.h"
#include "engine/media/VideoDecoder.h"

namespace Engine {

class Image;
class Texture;

/// Plays a video file's pictures, without sound, into an image, in real time. No frame waits for the decoding.
class VideoPlayer final : public Component {
public:
    Ref<Image> m_Screen;
    bool m_IsLooping = false;

    /// A "file://" address. It drops the video that it had.
    void SetUrl(std::string i_Url);
    /// The address last set; empty at first.
    const std::string& Url() const { return m_Url; }

    /// Starts to open the file. One that is not a video is never prepared.
    void Prepare();
    /// Whether the first picture is ready.
    bool IsPrepared() const { return m_IsPrepared; }
    /// Plays as soon as it is prepared; after the end, from the start again.
    void Play();
    /// Prepared and asked to play.
    bool IsPlaying() const { return m_IsPrepared && m_WantsToPlay; }

    /// The picture being shown; null before the first.
    const Texture* Picture() const { return m_Picture.get(); }

protected:
    void OnUpdate() override;

private:
    void show(const VideoFrame& i_Frame);

    std::string m_Url;
    std::optional<VideoDecoder> m_Decoder;
    std::optional<VideoFrame> m_Next;
    std::shared_ptr<Texture> m_Picture;
    float m_TimeToNext = 0; ///< seconds
    bool m_IsPrepared = false;
    bool m_WantsToPlay = false;
    bool m_IsUnderWay = false; ///< a frame has been shown since the start
};

} // namespace Engine
