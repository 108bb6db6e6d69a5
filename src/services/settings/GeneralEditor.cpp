/*
 * Gives the general settings view its texts, colours and store link. Nothing is cached: each call
 * asks `GameConfig` for the ad switches or `GameSettings` for the versions section, so the view
 * follows a change at the next call.
 */
#include "services/settings/GeneralEditor.h"

#include "framework/config/GameConfig.h"
#include "framework/util/Utils.h"
#include "services/ads/AdsMediation.h"
#include "services/settings/GameSettings.h"

#include <fmt/format.h>

namespace Cellblock {

void GeneralEditor::OpenAppStoreURL() const {
    Utils::OpenUrlStore(GooglePlayId, AppStoreId);
}

std::string GeneralEditor::m_AdsDetailsStatus() const {
    const AdsMediation& ads = GameConfig::Instance().AdsMediation;
    // fmt would print a bool as lower-case `true` or `false`; this gives the capitalised words.
    const auto text = [](bool i_Value) { return i_Value ? "True" : "False"; };
    return fmt::format("Ads: {} | Banner: {} | Interstitial: {} | RewardVideo: {} | DummyAds: {}",
                       text(ads.IsAdsEnabled()), text(ads.IsBannerEnabled()), text(ads.IsInterstitialEnabled()),
                       text(ads.IsRewardVideosEnabled()), text(ads.UseDummyAdsOnDevice()));
}

// Green or red by the main switch alone: with ads on and banners off, the line is still green.
Color GeneralEditor::GetAdsDetailsStatusColor() const {
    return Color::Hex(GameConfig::Instance().AdsMediation.IsAdsEnabled() ? 0x00ff00 : 0xff0000);
}

std::string GeneralEditor::m_VersionsDiffStatus() const {
    return GameSettings::Instance().VersionsDiff.VersionsDiffStatus();
}

Color GeneralEditor::GetDiffStatusColor() const {
    return GameSettings::Instance().VersionsDiff.GetDiffStatusColor();
}

bool GeneralEditor::IsDiffExists() const {
    return GameSettings::Instance().VersionsDiff.IsDiffExists();
}

} // namespace Cellblock
