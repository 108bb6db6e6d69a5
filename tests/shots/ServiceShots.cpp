/*
 * Photographs what the services lay over the game: adverts, the consent and rating screens, cross
 * promotion and the debug tools. Each test makes its own ServicesGame, and settings are given in
 * the constructor or through Configure before Start. From there the tests tap and wait their way
 * from one picture to the next.
 */
#include "content/boot/ScreenCanvas.h"
#include "content/screens/ads/CrossPromo.h"
#include "framework/core/GameManager.h"
#include "services/engagement/CrossPromoVid.h"
#include "services/engagement/Screen_GDPR.h"
#include "support/ServicesGame.h"
#include "support/TinyVideo.h"

namespace Cellblock {
namespace {

TEST(ServiceShots, CommercialBreak) {
    for (const auto& [shape, size] :
         {std::pair("", IVec2(540, 960)), {"_tall", IVec2(450, 1050)}, {"_wide", IVec2(720, 960)}}) {
        ServicesGame game({}, {.WindowSize = size});
        game.Start();
        // The condition looks at the first character of the suffix: a shape with a suffix shows
        // one advert, a shape without one shows five.
        for (int advert = 1; advert <= (*shape ? 1 : 5); ++advert) {
            game.Ads().ShowRewardVideo_Debug();
            game.Run(1.7f);
            game.SavePicture("ad_break_" + std::to_string(advert) + shape);
            // Lets the current break play on before the next one is requested.
            game.Run(2);
        }
    }
}

TEST(ServiceShots, BannerAndInterstitialCountdown) {
    ServicesGame game({{"IsBannerEnabled", 1}, {"IsInterstitialEnabled", 1}});
    game.Start();
    game.SavePicture("ad_banner");
    game.Ads().ShowInterstitial();
    game.Run(0.7f);
    game.SavePicture("ad_countdown");
}

TEST(ServiceShots, ConsentAndRateUs) {
    ServicesGame game;
    game.Start(5);
    Screen_GDPR::OpenGDPRScreen();
    game.Run(0.5f);
    game.SavePicture("consent");
    // Consent is answered first, so that its screen is out of the way when the rating appears.
    game.Tap("AcceptButton");
    GameManager::Instance().LevelCompleted();
    game.Run(1);
    GameManager::Instance().ResetGame(); // the rating waits until the won level's rewards are taken
    game.Run(1);
    game.SavePicture("rate_us");
    game.Tap("Star4");
    game.Run(0.5f);
    game.SavePicture("rate_us_rated");
}

TEST(ServiceShots, CrossPromotion) {
    // Declared before the game and so destroyed after it, which keeps the clip's folder in place
    // for as long as the game may be playing it.
    const ScratchFolder folder;
    ServicesGame game;
    game.Start();
    Scene::Build("Promotion", [&](SceneObject& i_Root) {
        CrossPromoVid& promo = AddCrossPromo(AddScreenCanvas(i_Root, "Canvas", eCanvasOrder::Popups));
        // Set inside the build function, before any frame has run, so the promotion starts with
        // its clip and text in place.
        promo.ShowOnFirstLaunch = true;
        promo.m_AdConfigs = {{.VideoClip = WriteTinyVideo(folder.Path() / "clip.mp4")}};
        promo.m_PromoTexts = {"Our next game!"};
    });
    game.Run(0.1f);
    game.SavePicture("cross_promotion");
}

TEST(ServiceShots, DebugTools) {
    ServicesGame game({{"IsTestSuiteEnabled", 1}}, k_DevelopmentBuild);
    game.Configure(
        R"({"Debug": {"m_DebugMode": true, "m_ShowFPSCounter": true, "m_ShowGameLoopButtons": true, "m_LevelButtons": true}})");
    game.Start();
    // Captures a screen and then taps the button that leads on from it, so i_ThenTap must name
    // something on the screen just pictured.
    const auto shoot = [&](const std::string& i_Name, const std::string& i_ThenTap) {
        game.Run(0.5f);
        game.SavePicture(i_Name);
        game.Tap(i_ThenTap);
    };
    game.Tap("SwitchDebugButtons");
    shoot("debug_buttons", "HideDebugButtons");
    game.Drum("OpenLevelPanel", 6);
    shoot("debug_level_panel", "CloseLevelPanel");
    game.Drum("OpenAdTests", 6);
    // The tap on "Network status" opens the very screen the next call captures, so these two must
    // stay in this order.
    shoot("debug_ad_tests", "Network status");
    shoot("debug_ad_network", "CloseDebugger");
    game.Tap("ToggleDummyAds");
    game.Tap("Show video");
    shoot("debug_dummy_video", "RewardDummyVideo");
}

} // namespace

} // namespace Cellblock
