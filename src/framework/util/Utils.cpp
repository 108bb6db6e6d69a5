#include "framework/util/Utils.h"

#include "engine/core/Application.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "services/analytics/AnalyticsManager.h"

namespace Cellblock {

namespace {

Global<std::vector<Ref<AudioSource>>> s_MutedSources;

void openStore(const std::string& i_GooglePlayId, const std::string& i_Category) {
    if (i_GooglePlayId.empty()) return;
    Device::OpenUrl(Utils::GetUrlStore(i_GooglePlayId, ""));
    Managers::Instance().Analytics->LogEvent(i_Category, i_GooglePlayId, "None", 0, {});
}

} // namespace

std::string Utils::GetUrlStore(const std::string& i_GooglePlayId, const std::string&) {
    return i_GooglePlayId.empty() ? "" : "market://details?id=" + i_GooglePlayId;
}

void Utils::OpenUrlStore(const std::string& i_GooglePlayId, const std::string&) {
    openStore(i_GooglePlayId, "OpenStoreURL");
}

void Utils::OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string&) {
    openStore(i_GooglePlayId, "OpenCrossPromoUrlStore");
}

void Utils::MuteAllAudioSources() {
    s_MutedSources.clear();
    for (AudioSource* source : Scene::FindAll<AudioSource>()) {
        if (!source->IsPlaying() || source->IsMuted) continue;
        source->IsMuted = true;
        s_MutedSources.emplace_back(source);
    }
}

void Utils::UnMuteAllAudioSources() {
    for (const Ref<AudioSource>& source : s_MutedSources)
        if (source) source->IsMuted = false;
}

Vec3 Utils::WorldToUISpace(const Canvas& i_Canvas, Vec3 i_WorldPos) {
    return ScreenToUISpace(i_Canvas, Vec2(Camera::Main()->WorldToScreenPoint(i_WorldPos)));
}

Vec3 Utils::ScreenToUISpace(const Canvas& i_Canvas, Vec2 i_ScreenPos) {
    return i_Canvas.Object().TransformPoint(Vec3(i_Canvas.Rectangle().ScreenToLocal(i_ScreenPos), 0));
}

void Utils::QuitApplication() {
    Application::Quit();
}

} // namespace Cellblock
