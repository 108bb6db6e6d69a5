/*
 * Adds the service managers as children of the `Managers` object and stores four of them in its
 * fields, while whatever they show on screen goes under the scene root on separate canvases.
 * Remote settings are created first, because the developer panels at the end are chosen by reading
 * them.
 */
#include "content/boot/Services.h"

#include "content/boot/ScreenCanvas.h"
#include "content/screens/RateUs.h"
#include "content/screens/ads/AdOverlays.h"
#include "content/screens/ads/LocalAds.h"
#include "content/screens/debug/DebugTools.h"
#include "engine/core/Application.h"
#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Managers.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/MAXMediation.h"
#include "services/ads/widgets/AdsInterstitialPreview.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/engagement/InteractionManager.h"
#include "services/engagement/RateUsPopUp.h"
#include "services/remote/RemoteSettingsManager.h"
#include "services/settings/GameSettings.h"
#include "tools/ShortcutsManager.h"

namespace Cellblock {
namespace {

// The mediation components share one child of the ads manager. The preview and the local ads are
// built every time, the dummy ads in development builds alone, and all of them share a canvas that
// lies above the popups and the splash.
AdsManager& addAds(SceneObject& i_Managers, SceneObject& i_Root) {
    SceneObject& object = i_Managers.AddChild("Ads Manager");
    auto& ads = object.Add<AdsManager>();
    SceneObject& network = object.AddChild("Mediation");
    network.Add<MAXMediation>();
    network.Add<MAXBanner>();
    network.Add<MAXInterstitial>();
    network.Add<MAXRewardVideo>();

    SceneObject& canvas = AddScreenCanvas(i_Root, "Ads", eCanvasOrder::Ads);
    ads.AdsInterstitialPreview = AddInterstitialPreview(canvas);
    AddLocalAds(canvas);
    if (Application::IsDevelopmentBuild()) AddDummyAds(canvas);
    return ads;
}

/// A panel that is switched off is left out, since its invisible button would take touches from the game.
void addHiddenPanels(SceneObject& i_Root, const FirebaseRemoteConfig& i_Remote) {
    // Both switches are read once, while the services are built, so a value that changes later
    // neither adds nor removes a panel here.
    if (GameConfig::Instance().Debug.LevelButtons())
        AddLevelPanel(AddScreenCanvas(i_Root, "Level Panel", eCanvasOrder::Debug));
    if (i_Remote.IsTestSuiteEnabled.Value()) // below the ads that it calls up
        AddAdTestPanel(AddScreenCanvas(i_Root, "Ad Test Panel", eCanvasOrder::Popups));
}

} // namespace

void LoadServiceSettings() {
    // Only the access matters, so the returned settings go unused.
    GameSettings::Instance();
    AddDebugTemplates(GameConfig::Instance().Debug);
}

void AddServices(SceneObject& i_Root, Managers& io_Managers) {
    SceneObject& managers = io_Managers.Object();
    io_Managers.RemoteSettings = managers.AddChild("Remote Settings Manager").Add<RemoteSettingsManager>();
    io_Managers.Analytics = managers.AddChild("Analytics Manager").Add<AnalyticsManager>();
    io_Managers.Ads = addAds(managers, i_Root);
    io_Managers.InteractionManager = managers.AddChild("Interaction Manager").Add<InteractionManager>();
    io_Managers.InteractionManager->RateUsPopup = AddRateUs(AddScreenCanvas(i_Root, "Rating", eCanvasOrder::Popups));
    managers.AddChild("Shortcuts Manager").Add<ShortcutsManager>();
    // This has to follow the assignment of `RemoteSettings` above, which it dereferences.
    addHiddenPanels(i_Root, io_Managers.RemoteSettings->FirebaseRemoteConfig);
}

} // namespace Cellblock
