/*
 * Checks the layer between the ads manager and its networks: how error codes are parsed, how
 * callbacks reach the main thread, and how two alternative networks report. The dispatcher tests
 * run on a bare harness and step it by hand, because what they measure is which frame and which
 * thread an action runs on. The network tests subscribe to events first, then trigger them, and
 * compare the collected reports in order.
 */
#include "services/ads/MainThreadDispatcher.h"
#include "services/ads/networks/IronSourceMediation.h"
#include "services/ads/networks/OstrelMediation.h"
#include "support/ServicesGame.h"

#include <gmock/gmock.h>
#include <thread>

namespace Cellblock {
namespace {

using testing::ElementsAre;

// Adds the components from left to right, which a comma fold guarantees.
template <class... Components>
void addAll(SceneObject& i_Object) {
    (i_Object.Add<Components>(), ...);
}

TEST(AdNetworkError, ParsesItsCodeOrTakesZero) {
    // The whole text must be a number that fits: "12x" has a tail and "99999999999" overflows an
    // int, so both give 0.
    for (const auto& [code, expected] :
         {std::pair("-12", "-12 : why"), {"abc", "0 : why"}, {"12x", "0 : why"}, {"99999999999", "0 : why"}})
        EXPECT_EQ(IAdNetworkError(code, "why").ToString(), expected);
}

TEST(Dispatcher, RunsWhatOtherThreadsQueuedInOrderAndSurvivesAFailure) {
    Harness app;
    EXPECT_THROW(MainThreadDispatcher::Instance(), std::logic_error);
    auto& dispatcher = Scene::Create("Dispatcher").Add<MainThreadDispatcher>();
    std::string order;
    // An action that runs on a thread other than the test's own leaves '?' instead of its letter,
    // so one string proves both order and thread.
    const auto note = [&, main = std::this_thread::get_id()](char i_Letter) -> Action {
        return [&order, main, i_Letter] { order += std::this_thread::get_id() == main ? i_Letter : '?'; };
    };
    // Joining at once fixes the queue order: 'e' with its delay, 'a', the failing action, then
    // 'b'.
    std::jthread([&] {
        dispatcher.Enqueue(note('e'), 0.05f);
        dispatcher.Enqueue(note('a'));
    }).join();
    // Queues 'c' while the queue is being run, and then throws. 'c' lands behind 'b' yet still
    // runs in the same step, and the failure is recorded once without stopping the rest.
    dispatcher.Enqueue([&] {
        dispatcher.Enqueue(note('c'));
        throw std::runtime_error("failed");
    });
    std::jthread([&] { dispatcher.Enqueue(note('b')); }).join();

    // With game time stopped, 'e' still arrives within 0.1 seconds, so delays do not follow the
    // time scale.
    Time::SetScale(0);
    app.Step();
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(Errors::Take().size(), 1u);
    app.Run(0.1f);
    EXPECT_EQ(order, "abce");
}

TEST(Dispatcher, ASecondOneUnregistersTheFirstUntilASceneLoads) {
    Harness app;
    const auto& first = Scene::Create("First").Add<MainThreadDispatcher>();
    Scene::Create("Second").Add<MainThreadDispatcher>();
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    Scene::Load([](SceneObject&) {});
    EXPECT_EQ(&MainThreadDispatcher::Instance(), &first);
}

TEST(OtherNetworks, OneNeverStartsButReportsWhatIsSimulated) {
    ServicesGame game;
    // The network is swapped before Start, so the ads manager starts up with this one.
    game.AmendScene([](SceneObject& i_Root) {
        SceneObject& network = i_Root.AddChild("Other");
        addAll<IronSourceMediation, IronSourceBanner, IronSourceInterstitial, IronSourceRewardVideo>(network);
        i_Root.GetInChildren<AdsManager>(eSearch::IncludeInactive)->IMediationNetwork =
            network.Get<IronSourceMediation>();
    });
    game.Start();
    EXPECT_FALSE(game.Ads().IsInit);

    std::vector<std::string> errors;
    AdsManager::RewardVideoEventsGlobal.FailEvent.Subscribe(
        [&](const std::string&, const IAdNetworkError& i_Error) { errors.push_back(i_Error.ToString()); });
    game.Ads().IMediationNetwork->RewardVideo().SimulateFailedRewardVideoLoad();
    game.Run(0.2f);
    // The simulated shows raise the stored totals even though the manager never became
    // initialised.
    game.Ads().IMediationNetwork->RewardVideo().SimulateShownSuccessAndClose();
    game.Ads().IMediationNetwork->Interstitial().SimulateShownSuccessAndClose();
    game.Run(0.2f);
    EXPECT_THAT(errors, ElementsAre("100 : Dummy Description"));
    EXPECT_EQ(Preferences::GetInt("TotalVideosWatched"), 1);
    EXPECT_EQ(Preferences::GetInt("TotalInterstitialsWatched"), 1);
}

TEST(OtherNetworks, ThePartnersIsReadyAtOnceAndHidesItsBannerByDestroyingIt) {
    Harness app;
    auto& network =
        Scene::Build("Partner", addAll<OstrelMediation, OstrelBanner, OstrelInterstitial, OstrelRewardVideo>)
            .Require<OstrelMediation>();
    std::vector<std::string> reports;
    // The generic parameter pack lets one helper stand in for callbacks of differing signatures.
    const auto note = [&](const char* i_What) { return [&reports, i_What](auto...) { reports.push_back(i_What); }; };
    network.Init(note("ready"));
    network.HideBanner();
    const auto events = std::make_shared<BannerEvents>();
    events->ResetCallbacks({}, note("shown"), note("hidden"), {}, note("destroyed"), "None");
    network.ShowBanner(events);
    network.HideBanner();
    // No frame is stepped in this test, so these reports came synchronously. The hide before the
    // first show reported nothing, and "destroyed" comes ahead of "hidden".
    EXPECT_THAT(reports, ElementsAre("ready", "shown", "destroyed", "hidden"));
}

} // namespace

} // namespace Cellblock
