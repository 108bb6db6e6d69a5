/*
 * Checks the popups that ask the player for something: a rating, consent or feedback. Some tests
 * reach them through play and button taps, others put the question to the popup's rule directly.
 * What they share is memory, since an answer or an earlier showing has to keep a popup away later,
 * in two tests even after a relaunch. Store and policy pages are caught as opened addresses.
 */
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "sdk/local/LocalAnalytics.h"
#include "services/engagement/FeedbackPopupOpenLogic.h"
#include "services/engagement/RateUsPopUp.h"
#include "services/settings/GameSettings.h"
#include "support/ServicesGame.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using namespace testing;

bool offer(int i_Level, ePopupMode i_Mode = ePopupMode::LevelComplete) {
    return Scene::Find<RateUsPopUp>()->TryShowRateUsOnSpecificLevel(i_Level, i_Mode);
}

// The handler holds a share of the list, so it stays valid for late reports after the caller has
// let go.
std::shared_ptr<std::vector<std::string>> watchUrls() {
    const auto urls = std::make_shared<std::vector<std::string>>();
    Device::OnUrlOpened.Subscribe([urls](const std::string& i_Url) { urls->push_back(i_Url); });
    return urls;
}

TEST(RateUs, ComesOnceForEachListedLevelUntilItIsRefused) {
    ServicesGame game;
    game.Start(5);
    EXPECT_FALSE(Visible("RateUs"));
    GameManager::Instance().LevelCompleted();
    game.Run(1);
    EXPECT_FALSE(Visible("RateUs")) << "it waits for the rewards";
    // Completing the level is not enough; the popup appears once the game moves on.
    GameManager::Instance().ResetGame();
    game.Tap("RateUsYes");
    EXPECT_TRUE(Visible("RateUs")) << "no star was picked";
    game.Tap("RateUsLater");
    EXPECT_FALSE(Visible("RateUs"));
    EXPECT_THAT(GetSystem<Sdk::LocalMobileAnalytics>().Calls(), Contains("rate_us level=6 rate_result='Later'"));

    game.Relaunch();
    // Level 6 is still listed, yet it is refused below because it was offered before the relaunch.
    // 7 fails as it is not listed, and 15 at first because of the mode and then because of the
    // setting.
    GameSettings::Instance().RateUs.RateUsLevels = {5, 6, 15, 25};
    game.Run(4);
    EXPECT_FALSE(offer(6));
    EXPECT_FALSE(offer(7));
    EXPECT_FALSE(offer(15, ePopupMode::LevelLoad));
    Preferences::SetInt("IsRateUsEnabled", 0);
    EXPECT_FALSE(offer(15));
    Preferences::SetInt("IsRateUsEnabled", 1);
    EXPECT_TRUE(offer(15));
    EXPECT_TRUE(offer(5));
    // Levels are kept in the order they were offered. The underscores on both sides keep 5 from
    // being found inside 15, which is why 5 is offered after it.
    EXPECT_EQ(Preferences::GetString("RateUsLevelsBlackList"), "_6__15__5_");
    game.Tap("RateUsNo");
    // 25 is listed and was never offered, so the refusal alone keeps it away.
    EXPECT_FALSE(offer(25));
}

TEST(RateUs, OnlyFiveStarsLeadToTheStoreAndOnlyIfThereIsOne) {
    for (const auto& [stars, storeId, pages] : {std::tuple("3", "app.id", 0u), {"5", "", 0u}, {"5", "app.id", 1u}}) {
        ServicesGame game;
        game.Start();
        GameSettings::Instance().General.GooglePlayId = storeId;
        const auto urls = watchUrls();
        ASSERT_TRUE(offer(6));
        // A second pick replaces the first: the report carries the later star, not 4.
        game.Tap("Star4");
        game.Tap(std::string("Star") + stars);
        game.Tap("RateUsYes");
        // Each also accepts an empty list, so SizeIs is what checks the number of pages.
        EXPECT_THAT(*urls, AllOf(SizeIs(pages), Each("market://details?id=app.id")));
        EXPECT_THAT(GetSystem<Sdk::LocalMobileAnalytics>().Calls(),
                    Contains(std::string("rate_us level=3 rate_result=") + stars));
        EXPECT_FALSE(offer(15));
    }
}

TEST(Consent, IsAskedWhereItIsRequiredAndMayApply) {
    using enum Sdk::eConsentState;
    // An unknown state counts as one that may apply, so the player is asked.
    for (const auto& [isRequired, state, isAsked] :
         {std::tuple(false, Applies, false), {true, DoesNotApply, false}, {true, Unknown, true}}) {
        ServicesGame game;
        if (isRequired) game.Configure(R"({"Menus": {"GDPR": {"IsGDPRRequired": true}}})");
        game.Network().Behaviour.ConsentState = state;
        game.Start();
        EXPECT_EQ(Visible("Screen_GDPR"), isAsked);
    }
}

TEST(Consent, ItsLinksOpenPagesAndAcceptingIsRemembered) {
    ServicesGame game;
    game.Configure(
        R"({"Menus": {"GDPR": {"IsGDPRRequired": true, "TermsOfServiceURL": "terms", "PrivacyPolicyURL": "privacy"}}})");
    // Scene changes are made again on a relaunch, so consent still applies in the second run and
    // the missing screen there is due to the stored answer.
    game.AmendScene([](SceneObject&) { ServicesGame::Network().Behaviour.ConsentState = Sdk::eConsentState::Applies; });
    game.Start();
    const auto urls = watchUrls();
    game.Tap("TermsOfServiceButton");
    game.Tap("PrivacyPolicyButton");
    EXPECT_THAT(*urls, ElementsAre("terms", "privacy"));
    // Reading the linked pages is not taken for consent.
    EXPECT_FALSE(StorageManager::Instance().IsGDPRConsentGiven());
    game.Tap("AcceptButton");
    EXPECT_FALSE(Visible("Screen_GDPR"));

    game.Relaunch();
    game.Run(2);
    EXPECT_TRUE(game.Ads().IsInit);
    EXPECT_FALSE(Visible("Screen_GDPR"));
}

TEST(Feedback, IsDueOnceOnAListedLevel) {
    ServicesGame game;
    game.Start(3);
    FeedbackPopupOpenBasicLogic rule;
    // With no levels listed the rule refuses, and this does not use up its one opening.
    EXPECT_FALSE(rule.ShouldOpen());
    // The list holds the number given to Start, not the one above it that reports use.
    rule.OpenOnLevels = {3};
    EXPECT_TRUE(rule.ShouldOpen());
    EXPECT_FALSE(rule.ShouldOpen());
}

} // namespace

} // namespace Cellblock
