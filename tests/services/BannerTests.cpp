/*
 * Drives the banner through AdsManager and checks three things: the callbacks it raises, the calls
 * that reach the mediation network, and the height other widgets reserve for it. With
 * IsBannerEnabled set to 1 the banner is already up after Start, so the tests clear the network
 * log or show it again before they look.
 */
#include "content/boot/ScreenCanvas.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Canvas.h"
#include "services/ads/IMediationNetwork.h"
#include "services/ads/widgets/AdsBannerBgPanel.h"
#include "services/ads/widgets/BannerHelpManager.h"
#include "support/ServicesGame.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using testing::ElementsAre;

TEST(Banner, HidingOneThatWasNeverShownReportsNothing) {
    ServicesGame game;
    game.Start();
    // The handler itself fails the test, so silence through show, hide and destroy is what passes.
    AdsManager::OnBannerHidden.Subscribe([] { ADD_FAILURE() << "reported hidden"; });
    game.Ads().ShowBanner();
    game.Ads().HideBanner();
    game.Ads().DestroyBanner();
    game.Step();
    EXPECT_FALSE(Visible("Banner"));
}

TEST(Banner, IsCreatedOnceUntilItIsDestroyed) {
    ServicesGame game({{"IsBannerEnabled", 1}});
    game.Start();
    EXPECT_TRUE(Visible("Banner"));
    EXPECT_THAT(game.Network().Calls(), testing::Contains("place banner banner_android"));

    std::vector<std::string> reports;
    // The generic tail lets one helper serve callbacks that take different arguments after the
    // string.
    const auto note = [&](const char* i_What) {
        return [&reports, i_What](const std::string&, auto...) { reports.push_back(i_What); };
    };
    // Forgets the creation at startup. The first ShowBanner below must then log a bare show,
    // without another create.
    game.Network().ClearCalls();
    game.Ads().ShowBanner(note("shown"), "Arcade", note("hidden"), note("failed"), note("destroyed"));
    game.Ads().IMediationNetwork->Banner().SimulateFailedBannerLoad();
    game.Ads().DestroyBanner();
    game.Step();
    EXPECT_FALSE(Visible("Banner"));
    // Names no placement, yet the new banner is placed at Arcade, the one given to the previous
    // show.
    game.Ads().ShowBanner();
    EXPECT_THAT(reports, ElementsAre("shown", "failed", "destroyed", "hidden"));
    EXPECT_THAT(game.Network().Calls(), ElementsAre("show banner", "destroy banner", "destroy banner", "create banner",
                                                    "place banner Arcade", "show banner"));
}

TEST(Banner, HeightStepsWithTheScreenAndIsMeasuredInCanvasUnits) {
    // The limits belong to the smaller size: 1200 still gives 96 and 2160 still gives 150.
    for (const auto& [height, expected] : {std::pair(1200, 96), {1201, 150}, {2160, 150}, {2161, 270}})
        EXPECT_EQ(Sdk::BannerHeight(float(height), 480), expected) << height;

    ServicesGame game({{"IsBannerEnabled", 1}});
    game.Start();
    const Canvas& scaled = AddScreenCanvas(Scene::Create("Test"), "Scaled", eCanvasOrder::Hud).Require<Canvas>();
    // The banner's own rectangle, in canvas units, is the yardstick for both ways of asking below.
    const float expected = RectTransform::Of(*Scene::FindByName("Banner")).Size().y;
    const BannerHelpManager& help = BannerHelpManager::Instance();
    AdsBannerBgPanel& panel = Scene::Build("Pixels", [](SceneObject& i_Root) {
                                  auto& strip = i_Root.Add<AdsBannerBgPanel>();
                                  strip.m_AdsCanvas = i_Root.Add<Canvas>();
                                  strip.BannerBgPanelImage = AddTouchArea(i_Root, "Strip", At::Bottom(0));
                              }).Require<AdsBannerBgPanel>();
    AdsManager::BannerEventsGlobal.ShownEvent.Subscribe(panel, &AdsBannerBgPanel::OnBannerShown);

    // Start showed the banner before the panel had subscribed, so it is shown once more for the
    // panel to hear of it.
    game.Ads().ShowBanner();
    game.Step();
    EXPECT_NEAR(help.GetBannerSize(scaled.Rectangle()), expected, 0.01f);
    EXPECT_NEAR(panel.GetHeight(&scaled), expected, 0.01f);
    game.Ads().HideBanner();
    EXPECT_EQ(help.GetBannerSize(scaled.Rectangle()), 0);
}

} // namespace

} // namespace Cellblock
