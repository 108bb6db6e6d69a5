#pragma once

#include "engine/render/Color32.h"

#include <condition_variable>
#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

struct VideoFrame {
    int Width = 0, Height = 0;
    std::vector<Color32> Pixels; ///< row 0 at the bottom
    float Duration = 0; ///< seconds
    bool IsFirst = false; ///< the video starts, or starts again, here
};

/// Decodes the pictures of an MP4 or WebM file, over and over, a few frames ahead on a thread of its own.
class VideoDecoder final {
public:
    /// Starts decoding the file at once; a missing or broken one yields no frames.
    explicit VideoDecoder(std::string i_Path);

    /// None if the next frame is not ready, or the file is not a video. It never waits, unless the application's
    /// time is supplied: it then waits for the frame.
    std::optional<VideoFrame> TakeFrame();

private:
    void decode(const std::string& i_Path, const std::stop_token& i_Stop);

    std::mutex m_Lock;
    std::condition_variable_any m_Changed;
    std::deque<VideoFrame> m_Frames;
    bool m_HasEnded = false;
    std::jthread m_Worker; ///< last, so that it ends before the fields it writes
};

} // namespace Engine
