#include "services/engagement/VideoAdPlayer.h"

#include "engine/core/Application.h"
#include "engine/media/Base64.h"
#include "engine/media/VideoPlayer.h"
#include "engine/media/WebRequest.h"

#include <filesystem>
#include <fstream>

namespace Cellblock {

void VideoAdPlayer::OnStart() {
    StartRoutine(download());
}

void VideoAdPlayer::OnUpdate() {
    if (!PlayWhenReady || !VideoPlayer->IsPrepared() || VideoPlayer->IsPlaying()) return;
    Object().Child(0).SetActive(true);
    VideoPlayer->Play();
}

Routine VideoAdPlayer::download() {
    WebRequest request(VideoAdUrlBase64);
    while (!request.IsDone()) co_await NextFrame{};
    const std::string& folder = Application::Options().DataFolder;
    if (!request.HasSucceeded() || folder.empty()) co_return;
    const std::optional<std::string> video = DecodeBase64(request.Text());
    if (!video) co_return;

    const std::filesystem::path path = std::filesystem::path(folder) / k_AdName;
    if (!(std::ofstream(path, std::ios::binary) << *video << std::flush)) co_return;
    VideoPlayer->SetUrl("file://" + path.string());
    VideoPlayer->Prepare();
}

} // namespace Cellblock
