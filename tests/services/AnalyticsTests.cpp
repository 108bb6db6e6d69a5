/*
 * Runs the game against local analytics services that log each call as a line of text, then
 * compares those lines with what a moment in play should send. A test changes the scene or
 * settings first, starts the game, drives it through its managers and then reads the log of each
 * service. Reading empties a log, so what an assertion sees depends on the last read before it.
 * The RemoteSettings tests use stored preferences and relaunches to check when settings are wiped
 * and when the wait for them ends.
 */
#include "framework/core/GameManager.h"
#include "sdk/local/LocalAnalytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettingsManager.h"
#include "services/settings/GameSettings.h"
#include "support/ServicesGame.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using namespace testing;

/// The calls since the last time it was asked.
template <class Service>
std::deque<std::string> take() {
    // Plain auto makes a copy, so the list outlives the clearing on the next line.
    auto calls = GetSystem<Service>().Calls();
    GetSystem<Service>().ClearCalls();
    return calls;
}
// A second design() in one test returns just what was logged after the first, and a bare design()
// throws away what came before.
constexpr auto design = take<Sdk::LocalDesignAnalytics>;
constexpr auto attribution = take<Sdk::LocalAttribution>;
constexpr auto mobile = take<Sdk::LocalMobileAnalytics>;

// A plain function pointer is enough for the captureless lambdas passed here. The change has to be
// registered before the game starts, and the scene must hold an AnalyticsManager, since the search
// result is dereferenced.
void amendHub(ServicesGame& io_Game, void (*i_Amend)(AnalyticsManager&)) {
    io_Game.AmendScene(
        [=](SceneObject& i_Root) { i_Amend(*i_Root.GetInChildren<AnalyticsManager>(eSearch::IncludeInactive)); });
}

// Start(2) shows up as 03 in the design and progression lines and as level=3 in the mobile ones.
TEST(Analytics, StartsTheServicesAndReportsEachLevelMomentOneLevelUp) {
    ServicesGame game;
    GameSettings::Instance().General.AppsFlyerId = "secret";
    GameSettings::Instance().General.GooglePlayId = "app.id";
    game.Start(2);
    game.Run(3);
    EXPECT_THAT(design(),
                ElementsAre(StartsWith("dimension 1 allows [ConfigVersion_0.1,"),
                            StartsWith("dimension 2 allows [LevelComplete_1,"), "dimension 3 allows []", "initialize",
                            "max errors 100", "design LevelStarted:LevelId:03 0", "progression Start 03"));
    EXPECT_THAT(attribution(), ElementsAre("debug off", "initialize [app.id]", "start"));

    GameManager& manager = GameManager::Instance();
    // This game over is followed by a continue and leaves no failure in the log, while the second
    // one does. Hence a single LevelFailed is expected, after LevelContinued.
    manager.GameOver(false);
    manager.LevelContinue();
    manager.GameOver(false);
    manager.LevelCompleted();
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    EXPECT_THAT(design(),
                ElementsAre("design LevelContinued:LevelId:03 0", "design LevelFailed:LevelId:03 0",
                            "progression Fail 03", "design LevelCompleted:LevelId:03 0", "progression Complete 03",
                            "design OnApplicationPause:True:None 0", "design OnApplicationPause:False:None 0"));
    // Not read since the launch, so unlike design() this log still begins with the level start.
    EXPECT_THAT(mobile(), ElementsAre("level_start level=3", "flush", "level_finish level=3 result='lose'", "flush",
                                      "level_finish level=3 result='win'", "flush"));
    EXPECT_THAT(take<Sdk::LocalSocial>(), ElementsAre("initialize", "activate", "activate"));
}

TEST(Analytics, ReportsAdsToAllThreeServices) {
    ServicesGame game({{"IsInterstitialEnabled", 1}});
    amendHub(game, [](AnalyticsManager& io_Hub) { io_Hub.SendAdsEventsAppsFlyer = true; });
    game.Start();
    // Drops the startup calls, which the exact lists below would otherwise have to include.
    design(), attribution(), mobile();

    game.Ads().ShowInterstitial({}, "Hub");
    game.Run(6);
    game.Ads().ShowRewardVideo_Debug();
    game.Run(4);
    // Set after two ads have run, so that it fails the third alone. That one adds a False line
    // and, in contrast to the video that played, no second rewardVideo:Debug line.
    game.Network().Behaviour.FailsToDisplay = true;
    game.Ads().ShowRewardVideo_Debug();
    game.Run(1);
    EXPECT_THAT(design(), ElementsAre("design ad_show:interstitial:true 0", "design ad_show:interstitial:Hub 0",
                                      "design ad_show:rewardVideo:True 0", "design ad_show:rewardVideo:Debug 0",
                                      "design ad_show:rewardVideo:False 0"));
    EXPECT_THAT(
        attribution(),
        ElementsAre(
            "ad_intersititial Network=ironSource Placement=Hub",
            "ad_show Network=ironSource Placement=Hub Success=true", "ad_reward Network=ironSource Placement=Debug",
            "ad_show Network=ironSource Placement=Debug Success=true Type=reward",
            "ad_show ErrCode=-1 ErrDesc=[Please Set] Network=ironSource Placement=Debug Success=false Type=reward"));
    EXPECT_THAT(mobile(),
                IsSupersetOf({"video_ads_watch ad_type='interstitial' level=3 placement='Hub' result='watched'",
                              "video_ads_watch ad_type='rewarded' level=3 placement='Debug' result='failed'"}));
}

TEST(Analytics, TheLaunchEventComesTwoSecondsInWhenNothingIsWaitedFor) {
    ServicesGame game;
    amendHub(game, [](AnalyticsManager& io_Hub) {
        io_Hub.AnalyticsServices = eAnalyticsServices::GameAnalytics;
        io_Hub.SendGameLaunchEventAppsFlyer = true;
    });
    // Comes back as the value of the launch event: 7 here, and 0 in the last test, which does not
    // set it.
    Preferences::SetInt("TotalAttempts", 7);
    game.Launch();
    // The two runs check both sides of the two seconds: nothing at 1.9, the event at 2.1.
    game.Run(1.9f);
    EXPECT_THAT(design(), Not(Contains(HasSubstr("Launch"))));
    game.Run(0.2f);
    EXPECT_THAT(design(), Contains("design LogAppLaunchEvent:GameLaunchCount:1 7"));
    EXPECT_THAT(attribution(), Contains("app_launch GameLaunchCount=1"));
}

TEST(Analytics, WithoutTheDesignServiceOnlyProgressionReachesIt) {
    ServicesGame game;
    // With Facebook alone, the dimension, initialize and LevelStarted lines of the first test are
    // gone and the progression line is left.
    amendHub(game, [](AnalyticsManager& io_Hub) { io_Hub.AnalyticsServices = eAnalyticsServices::Facebook; });
    game.Start();
    EXPECT_THAT(design(), ElementsAre("progression Start 03"));
}

TEST(Analytics, NamesStopAtTheFirstAbsentPartAndTextsAreNotTakenForBools) {
    ServicesGame game;
    game.Start();
    design();
    AnalyticsManager& hub = AnalyticsManager::Instance();
    hub.LogEvent("A", "B", std::nullopt, 5);
    // C is dropped because the part before it is absent, and with no value given the event carries
    // 0.
    hub.LogEvent("A", std::nullopt, "C");
    EXPECT_THAT(design(), ElementsAre("design A:B 5", "design A 0"));
    // A string literal converts to bool more readily than to std::string, so a bool overload could
    // take this call and yield True.
    EXPECT_EQ(kv("key", "text").valueString, "text");
    EXPECT_EQ(kv("key", true).valueString, "True");

    // The log is bounded: a thousand events leave exactly k_Capacity entries.
    for (int i = 0; i < 1000; ++i) hub.LogOpenUrlEvent();
    EXPECT_EQ(design().size(), Sdk::CallLog::k_Capacity);
}

TEST(RemoteSettings, AreWipedOnceForEachNewMarker) {
    ServicesGame game({{"MaxContinueAmount", 3}, {"IsAdsEnabled", 2}, {"CoinsAmount", 9}});
    game.Launch();
    EXPECT_EQ(RemoteSettings().MaxContinueAmount.Value(), 3);
    EXPECT_FALSE(RemoteSettings().IsAdsEnabled.Value()) << "only 1 is true";

    game.AmendScene([](SceneObject& i_Root) {
        i_Root.GetInChildren<RemoteSettingsManager>(eSearch::IncludeInactive)->FirebaseRemoteConfig.FlushDeviceConfig =
            "2";
    });
    // The new marker makes this launch wipe the stored settings. MaxContinueAmount disappears and
    // IsAdsEnabled falls back to true, while CoinsAmount, which is no remote setting, stays at 9.
    game.Relaunch();
    EXPECT_FALSE(Preferences::HasKey("MaxContinueAmount"));
    EXPECT_TRUE(RemoteSettings().IsAdsEnabled.Value());
    EXPECT_EQ(Preferences::GetInt("CoinsAmount"), 9);
    EXPECT_EQ(RemoteSettings().ConfigDefaults.size(), 15u);

    RemoteSettings().MaxContinueAmount.SetValue(5);
    // The marker is still 2, so this launch keeps the 5.
    game.Relaunch();
    EXPECT_EQ(RemoteSettings().MaxContinueAmount.Value(), 5);
    const std::string listing = RemoteSettings().PrintRemoteConfigValues();
    for (const char* line :
         {"ABTestVersion: \n", "ConfigVersion: 0.1\n", "IsAdsEnabled: true\n", "MaxContinueAmount: 5\n"})
        EXPECT_NE(listing.find(line), std::string::npos) << line << " is missing from\n" << listing;
    // One line for each of the 15 defaults, including those whose value is empty.
    EXPECT_EQ(std::ranges::count(listing, '\n'), 15);
}

TEST(RemoteSettings, TheEndOfTheWaitIsAnnouncedOnceAndStartsTheAds) {
    ServicesGame game;
    // The timeout is longer than the whole test, so the ads cannot start by running into it and
    // IsInit has to come from the announcement.
    game.AmendScene([](SceneObject& i_Root) {
        i_Root.GetInChildren<AdsManager>(eSearch::IncludeInactive)->RemoteConfigTimeoutSeconds = 60;
    });
    std::vector<bool> announced;
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe(
        [&](bool i_IsUpdated) { announced.push_back(i_IsUpdated); });
    game.Start();
    game.Run(4);
    EXPECT_FALSE(game.Ads().IsInit);
    EXPECT_TRUE(announced.empty());

    // The second round repeats the call to show that the announcement is not repeated: the list
    // stays at a single false.
    for (int i = 0; i < 2; ++i) {
        AnalyticsManager::Instance().OnFirebaseInitialized();
        game.Run(3.2f);
    }
    EXPECT_THAT(announced, ElementsAre(false));
    EXPECT_TRUE(game.Ads().IsInit);
    EXPECT_THAT(design(),
                IsSupersetOf({"dimension 1 is ConfigVersion_0.1", "design LogAppLaunchEvent:GameLaunchCount:1 0"}));
}

} // namespace

} // namespace Cellblock
