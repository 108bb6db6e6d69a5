#include "content/boot/Services.h"

#include "content/boot/ScreenCanvas.h"
#include "content/screens/RateUs.h"
#include "content/screens/ads/LocalAds.h"
#include "framework/core/Managers.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/MAXMediation.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/engagement/InteractionManager.h"
#include "services/engagement/RateUsPopUp.h"
#include "services/remote/RemoteSettingsManager.h"
#include "services/settings/GameSettings.h"
#include "tools/ShortcutsManager.h"

namespace Cellblock {
namespace {

AdsManager& addAds(SceneObject& i_Managers, SceneObject& i_Root) {
    SceneObject& object = i_Managers.AddChild("Ads Manager");
    auto& ads = object.Add<AdsManager>();
    SceneObject& network = object.AddChild("Mediation");
    network.Add<MAXMediation>();
    network.Add<MAXBanner>();
    network.Add<MAXInterstitial>();
    network.Add<MAXRewardVideo>();

    SceneObject& canvas = AddScreenCanvas(i_Root, "Ads", eCanvasOrder::Ads);
    AddLocalAds(canvas);
    return ads;
}

} // namespace

void LoadServiceSettings() {
    GameSettings::Instance();
}

void AddServices(SceneObject& i_Root, Managers& io_Managers) {
    SceneObject& managers = io_Managers.Object();
    io_Managers.RemoteSettings = managers.AddChild("Remote Settings Manager").Add<RemoteSettingsManager>();
    io_Managers.Analytics = managers.AddChild("Analytics Manager").Add<AnalyticsManager>();
    io_Managers.Ads = addAds(managers, i_Root);
    io_Managers.InteractionManager = managers.AddChild("Interaction Manager").Add<InteractionManager>();
    io_Managers.InteractionManager->RateUsPopup = AddRateUs(AddScreenCanvas(i_Root, "Rating", eCanvasOrder::Popups));
    managers.AddChild("Shortcuts Manager").Add<ShortcutsManager>();
}

} // namespace Cellblock
