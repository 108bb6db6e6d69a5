#pragma once

#include "framework/Game.h"

namespace Engine {
class VideoPlayer;
} // namespace Engine

namespace Cellblock {

/// Downloads a video that is served as base64 text, keeps it in the data folder, and plays it. A failure is silent.
class VideoAdPlayer final : public Component {
public:
    static constexpr const char* k_AdName = "VideoAd.mp4";

    Ref<Engine::VideoPlayer> VideoPlayer;
    bool PlayWhenReady = true; ///< also activates the first child, which shows the video
    std::string VideoAdUrlBase64;
    std::string VideoAdUrlMP4; ///< authored beside the base64 address; not read

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine download();
};

} // namespace Cellblock
