/*
 * Shows decoded frames for as long as their durations ask, in real time. One frame is held ahead
 * while a countdown runs to it, and only the latest of those due in an update reaches the texture.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Engine {

void VideoPlayer::SetUrl(std::string i_Url) {
    m_Url = std::move(i_Url);
    m_Decoder.reset();
    m_Next.reset();
    m_TimeToNext = 0;
    m_IsPrepared = m_WantsToPlay = m_IsUnderWay = false;
}

void VideoPlayer::Prepare() {
    constexpr std::string_view k_Scheme = "file://";
    if (!m_Decoder && m_Url.starts_with(k_Scheme)) m_Decoder.emplace(m_Url.substr(k_Scheme.size()));
}

void VideoPlayer::Play() {
    Prepare();
    m_WantsToPlay = true;
}

void VideoPlayer::OnUpdate() {
    if (!m_Decoder) return;
    if (!m_Next) m_Next = m_Decoder->TakeFrame();
    if (m_Next) m_IsPrepared = true;
    if (!IsPlaying()) return;

    // A decoder that falls behind slows the video down; it does not run up a debt.
    m_TimeToNext = std::max(m_TimeToNext - Time::RealDelta(), -Time::k_LongestFrame);
    std::optional<VideoFrame> latest;
    while (m_Next && m_TimeToNext <= 0) {
        // The decoder repeats without end, so a first frame seen under way means that the video is
        // over. It stays in `m_Next`, ready for the next `Play`.
        if (m_Next->IsFirst && m_IsUnderWay && !m_IsLooping) {
            m_WantsToPlay = m_IsUnderWay = false;
            break;
        }
        m_IsUnderWay = true;
        // At -0.05 with frames of 0.04, two fall due: the time goes to -0.01, then 0.03. The
        // minimum keeps frames without a duration from holding the loop.
        m_TimeToNext += std::max(m_Next->Duration, 0.001f);
        latest = std::exchange(m_Next, m_Decoder->TakeFrame());
    }
    if (latest) show(*latest);
}

void VideoPlayer::show(const VideoFrame& i_Frame) {
    if (!m_Picture || m_Picture->Width() != i_Frame.Width || m_Picture->Height() != i_Frame.Height)
        m_Picture = std::make_shared<Texture>(i_Frame.Width, i_Frame.Height);
    m_Picture->SetPixels(i_Frame.Pixels);
    if (m_Screen) m_Screen->SetTexture(m_Picture);
}

} // namespace Engine
