/*
 * Follows rewarded videos from request to answer: the hold on time, input and sound, the payment
 * or refusal, the reloading, and the button that offers a video. Requests go through the real ads
 * manager to a local ad network whose behaviour the tests script before asking. Answers are
 * gathered as characters, so a comparison catches a missing answer, a wrong one and a second one
 * alike. Most checks therefore run the game on past the end of the video before they look.
 */
#include "content/boot/ScreenCanvas.h"
#include "content/kit/Widgets.h"
#include "engine/platform/AudioSource.h"
#include "framework/storage/StorageManager.h"
#include "services/ads/widgets/ExtendedButton_RV.h"
#include "support/ServicesGame.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Asks for videos as the game does, and notes the answers.
struct Viewer {
    // Gains '+' for a reward and '-' for a failure, in the order in which they arrive.
    std::string Answers;

    // The action holds a pointer to this viewer, which must stay alive until its request has been
    // answered.
    Action Note(char i_Answer) {
        return [this, i_Answer] { Answers += i_Answer; };
    }
    void Ask() { ServicesGame::Ads().ShowRewardVideo(GameConstants::eRVPlacement::Exam, Note('+'), Note('-')); }
    eRewardVideoCallResult AskByName(const std::string& i_Placement) {
        return ServicesGame::Ads().ShowRewardVideo(Note('+'), Note('-'), i_Placement);
    }
};

TEST(RewardedVideo, HoldsAndCoversTheGameForThreeSecondsThenPays) {
    ServicesGame game({{"RewardVideoCoolDown", 40}});
    game.Start();
    AddButton(AddScreenCanvas(Scene::Create("Test"), "Canvas", eCanvasOrder::Popups), "Beneath", "", At::Centre());
    game.Step();
    ASSERT_TRUE(CanTap("Beneath"));
    // A scale other than 1 shows that the video lasts about 3 real seconds, not game seconds, and
    // that the former scale comes back afterwards.
    Time::SetScale(0.5f);

    Viewer viewer;
    viewer.Ask();
    EXPECT_FALSE(CanTap("Beneath")) << "covered before a second tap can land";
    // The request uses up the loaded video at once; another has been loaded by the time the game
    // is uncovered.
    EXPECT_FALSE(game.Ads().IsRewardVideoLoaded());
    const float heldAt = Time::Now();
    game.Run(2.9f);
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_EQ(viewer.Answers, "");

    // Allows one more second after the 2.9, so the video has to end between 2.9 and 3.9 seconds.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("Beneath"); }, 1));
    EXPECT_EQ(viewer.Answers, "+");
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Preferences::GetInt("TotalVideosWatched"), 1);
    // The payment starts the interstitial cool down with the value of RewardVideoCoolDown.
    EXPECT_EQ(StorageManager::Instance().InterstitialCoolDownCounter, 40);
    EXPECT_TRUE(game.Ads().IsRewardVideoLoaded());
    EXPECT_THAT(game.Network().Calls(), Contains("show rewarded Exam"));
}

TEST(RewardedVideo, ClosingItEarlyEarnsNothing) {
    ServicesGame game;
    game.Start();
    Viewer viewer;
    viewer.Ask();
    game.Tap("CloseAd");
    // Runs beyond the full 3 seconds, so a reward that still came through would show up.
    game.Run(4);
    EXPECT_EQ(viewer.Answers, "-");
    EXPECT_EQ(Preferences::GetInt("TotalVideosWatched"), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(RewardedVideo, EveryRequestIsAnsweredOnceHoweverTheNetworkBehaves) {
    // The order of the rows matters, since they share one game. A reward 0.01 seconds late still
    // pays, one 0.5 late does not, and the skipped video after it must not collect that stray
    // reward. The last row shows that a normal video works again.
    const std::tuple<const char*, Sdk::LocalAdNetwork::Script, const char*> k_Cases[] = {
        {"fails to display", {.FailsToDisplay = true}, "-"},
        {"rewards just after hiding", {.RewardLateBy = 0.01f}, "+"},
        {"rewards after the close", {.RewardLateBy = 0.5f}, "-"},
        {"is skipped, with that late reward still about", {.IsSkipped = true}, "-"},
        {"recovers", {}, "+"},
    };
    ServicesGame game;
    game.Start();
    for (const auto& [name, script, expected] : k_Cases) {
        game.Network().Behaviour = script;
        Viewer viewer;
        viewer.Ask();
        // Even a video that fails to display is not answered within the call itself.
        EXPECT_EQ(viewer.Answers, "") << name;
        game.Run(4.5f);
        EXPECT_EQ(viewer.Answers, expected) << name;
    }
}

TEST(RewardedVideo, ARefusalFailsThePlacementFormAtOnceAndOnlyReturnsFromTheNamedOne) {
    using enum eRewardVideoCallResult;
    // Ads switched off before launch leave the mediation uninitialised, while the same switch
    // after launch is reported as a remote setting. The row without a name tests an empty network
    // instead.
    const std::tuple<const char*, bool, eRewardVideoCallResult> k_Cases[] = {
        {"IsAdsEnabled", true, AdsMediationNotInitialized},
        {"IsAdsEnabled", false, AdsMediationIsDisabledByRemoteSettings},
        {"IsRewardVideosEnabled", false, RewardVideoIsDisabledByRemoteSettings},
        {nullptr, false, RewardVideoIsNotAvailable},
    };
    for (const auto& [switchedOff, isOffAtLaunch, expected] : k_Cases) {
        ServicesGame game;
        game.Network().Behaviour.HasNoFill = !switchedOff;
        // Uses the name without a null check, so a row with no name must have false here.
        if (isOffAtLaunch) Preferences::SetInt(switchedOff, 0);
        game.Start();
        if (switchedOff) Preferences::SetInt(switchedOff, 0);

        Viewer viewer;
        EXPECT_EQ(viewer.AskByName("Debug"), expected);
        EXPECT_EQ(viewer.Answers, "");
        viewer.Ask();
        EXPECT_EQ(viewer.Answers, "-");
        game.Run(4);
        // Still a single '-', so the refusal is not repeated later.
        EXPECT_EQ(viewer.Answers, "-");
    }
}

TEST(RewardedVideo, ReportsInOrderWithTheSoundOffAndKeepsThePlacementForNone) {
    ServicesGame game;
    game.Start();
    Viewer viewer;
    // This first request sets the placement Exam, which the later one with "None" then reports
    // under.
    viewer.Ask();
    game.Run(4);

    std::vector<std::string> reports;
    const auto note = [&](const char* i_What) {
        return [&reports, i_What](const std::string& i_Placement, auto...) { reports.push_back(i_What + i_Placement); };
    };
    game.Ads().ShowRewardVideo(note("success "), "None", note("open "), note("close "), note("fail "));
    // Subscribes after the request was made, so its text must not turn up among the reports.
    AdsManager::RewardVideoEventsGlobal.CloseEvent.Subscribe(note("subscribed too late "));
    // Created while the video is already running, and muted all the same. Looping keeps the short
    // clip from ending before the checks.
    auto& music = Scene::Create("Music").Add<AudioSource>();
    music.Clip = std::make_shared<AudioClip>(AudioClip{std::vector<float>(100)});
    music.IsLooping = true;
    music.Play();
    game.Run(2);
    EXPECT_TRUE(music.IsMuted);
    game.Run(2);
    EXPECT_FALSE(music.IsMuted);
    EXPECT_THAT(reports, ElementsAre("open Exam", "success Exam", "close Exam"));
    EXPECT_EQ(viewer.Answers, "+") << "the earlier request's callbacks are gone";
}

TEST(RewardedVideo, FailedLoadsBackOffUntilOneSucceedsAndAvailabilityIsAnnounced) {
    ServicesGame game;
    game.Network().Behaviour.HasNoFill = true;
    std::vector<bool> announced;
    AdsManager::OnRewardVideoAvailabilityChange.Subscribe(
        [&](bool i_IsAvailable) { announced.push_back(i_IsAvailable); });
    game.Launch();
    // Returns the game seconds until the next load request. The conversion to int drops the
    // fraction that frames add, and the limit of 20 leaves room for the longest wait of 16.
    const auto secondsToNextLoad = [&] {
        const float start = Time::Now();
        game.Network().ClearCalls();
        EXPECT_TRUE(game.RunUntil([&] { return std::ranges::count(game.Network().Calls(), "load rewarded") > 0; }, 20));
        return int(Time::Now() - start);
    };
    // The wait starts at 2 seconds, doubles after each failure and stays at 16.
    for (const int expected : {0, 2, 4, 8, 16, 16}) EXPECT_EQ(secondsToNextLoad(), expected);
    EXPECT_TRUE(announced.empty());

    game.Network().Behaviour = {.IsSkipped = true};
    // Five seconds are less than the 16 second wait, so it is the load already under way that now
    // succeeds.
    game.Run(5);
    EXPECT_THAT(announced, ElementsAre(true));
    game.Network().Behaviour.HasNoFill = true;
    game.Ads().ShowRewardVideo_Debug();
    // The success reset the waits: a new load starts at once, and the first retry comes after 2
    // seconds, not 16.
    for (const int expected : {0, 2}) EXPECT_EQ(secondsToNextLoad(), expected);
}

TEST(VideoButton, FollowsAvailabilityComesBackAfterASkipAndPaysOnce) {
    ServicesGame game;
    game.Network().Behaviour.HasNoFill = true;
    game.Start();
    SceneObject& canvas = AddScreenCanvas(Scene::Create("Test"), "Canvas", eCanvasOrder::Popups);
    auto& button = AddButton<ExtendedButton_RV>(canvas, "Watch", "", At::Centre());
    Viewer viewer;
    button.Setup(TweenData{.Delay = 0.2f, .Duration = 0.1f}, {}, viewer.Note('+'), viewer.Note('-'), "Exam");
    // Covers the 0.2 second delay and the 0.1 second tween, so the button is off for want of a
    // video and not because it is still appearing.
    game.Run(0.3f);
    EXPECT_FALSE(button.Interactable());

    game.Network().Behaviour = {};
    ASSERT_TRUE(game.RunUntil([&] { return button.Interactable(); }));
    game.Tap("Watch");
    EXPECT_FALSE(button.Interactable());
    game.Tap("CloseAd");
    // The skipped video answers '-' and leaves the button usable for another try.
    game.Run(0.6f);
    EXPECT_TRUE(button.Interactable());

    game.Tap("Watch");
    game.Run(4);
    // An announcement would normally enable the button, but once it has paid it stays off.
    AdsManager::OnRewardVideoAvailabilityChange.Raise(true);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(viewer.Answers, "-+");
}

} // namespace

} // namespace Cellblock
