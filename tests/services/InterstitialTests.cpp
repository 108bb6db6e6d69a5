/*
 * Pins down when interstitial ads appear between levels, at launch, and around a changed time
 * scale. The pacing tests drive whole levels through the game manager and read the result only
 * from the stored total of watched interstitials, so an ad counts once it has been recorded as
 * watched. Remote settings go in when a game is built, and each test case builds its own, which
 * keeps counters and cool downs from leaking between rows. The other tests look directly at the
 * countdown preview and the clock.
 */
#include "engine/ui/Label.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "services/ads/widgets/AdsInterstitialPreview.h"
#include "support/ServicesGame.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

// The last launch check expects exactly 1 here, so it relies on a total that starts at zero;
// play() compares before and after and does not.
int adsWatched() {
    return StorageManager::Instance().TotalInterstitialsWatched();
}

/// Ends a level for each letter (Win, Lose, or win after a Video) and resets the game. Returns a letter for each:
/// 'A' where an ad followed, else '.'.
std::string play(ServicesGame& io_Game, std::string_view i_Levels) {
    std::string ads;
    for (const char level : i_Levels) {
        const int before = adsWatched();
        GameManager& manager = GameManager::Instance();
        StorageManager& storage = StorageManager::Instance();
        // A rewarded video holds the game for about 3 seconds, so 3.5 lets it finish and pay
        // before the level is completed.
        if (level == 'V') {
            io_Game.Ads().ShowRewardVideo_Debug();
            io_Game.Run(3.5f);
        }
        if (level == 'L') {
            manager.GameOver(true);
        } else {
            manager.LevelCompleted();
            storage.SetCurrentLevel(storage.CurrentLevel() + 1);
        }
        const int next = storage.CurrentLevel();
        manager.ResetGame();
        // Eight seconds let an ad run to its end, so that it is counted for this letter and not
        // the next. They also move the cool downs on.
        io_Game.Run(8);
        EXPECT_EQ(storage.CurrentLevel(), next);
        ads += adsWatched() > before ? 'A' : '.';
    }
    return ads;
}

TEST(Interstitial, IsPacedByTheRemoteSettings) {
    constexpr const char *k_Wins = "InterstitialLevelCompleteCounter", *k_Losses = "InterstitialLevelFailedCounter";
    struct Case {
        std::map<std::string, int> Settings;
        const char *Levels, *Ads;
    };
    // With both counters at 2, "WLLW" gives "..AA": the second loss shows an ad without clearing
    // the first win, so the next win shows one too. With a video cool down of 12, about 8.5
    // seconds have passed since the payment when the third level ends, which is too early, and
    // about 16.5 at the fourth.
    const Case k_Cases[] = {
        {{{k_Wins, 1}, {"IsInterstitialEnabled", 0}}, "WW", ".."},
        {{{k_Wins, 3}}, "WWLWWWW", "...A..A"},
        {{{k_Wins, 2}, {k_Losses, 2}}, "WLLW", "..AA"},
        {{{k_Wins, 1}, {"InterstitialMinLevel", 5}}, "WWW", "..A"}, // level 4 counts as 5
        {{{k_Wins, 1}}, "WVW", "A.A"},
        {{{"InterstitialCoolDown", 15}}, "WLWLWL", "..A..A"},
        {{{"RewardVideoCoolDown", 12}}, "WVWW", "A..A"},
    };
    for (Case test : k_Cases) {
        // insert() keeps keys that are already there, so the first row's IsInterstitialEnabled of
        // 0 survives. The loop copies each row because this changes it.
        test.Settings.insert({{"IsInterstitialEnabled", 1}, {"IsRateUsEnabled", 0}});
        ServicesGame game(test.Settings, {.FrameTime = 0.05f});
        game.Start();
        EXPECT_EQ(play(game, test.Levels), test.Ads) << test.Levels;
    }
}

TEST(Interstitial, OneThatIsOwedWaitsForAnAdAndItsLevelDoesNotCount) {
    ServicesGame game({{"IsInterstitialEnabled", 1}, {"InterstitialLevelCompleteCounter", 2}}, {.FrameTime = 0.05f});
    game.Network().Behaviour.HasNoFill = true;
    game.Start();
    EXPECT_EQ(play(game, "WWW"), "...");
    game.Network().Behaviour = {};
    game.Run(17);
    // A lost level shows no ad under a win counter alone, so the 'A' at 'L' is the one owed from
    // before. After it two wins pass without an ad and the third shows one, although the counter
    // is 2.
    EXPECT_EQ(play(game, "LWWW"), "A..A");
}

TEST(Interstitial, AtLaunchShowsOnceAfterItsCountdown) {
    ServicesGame game({{"IsInterstitialEnabled", 1}, {"InterstitalSessionStartEnabled", 1}});
    game.Launch();
    ASSERT_TRUE(game.RunUntil([] { return Visible("InterstitialPreview"); }));
    // The offset puts the samples at 0.25, 0.75, 1.25 and 1.75 seconds, away from the moments when
    // the number changes.
    game.Run(0.25f);
    for (const std::string count : {"3", "2", "1", "0"}) {
        EXPECT_EQ(game.Ads().AdsInterstitialPreview->CountText->Text(), count);
        EXPECT_EQ(Visible("CommercialBreak"), count == "0");
        game.Run(0.5f);
    }
    EXPECT_FALSE(Visible("InterstitialPreview"));
    game.Run(12);
    EXPECT_EQ(adsWatched(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Interstitial, ATimeScaleThatTheGameSetsBehindAnAdWaitsForItsEnd) {
    ServicesGame game({{"IsInterstitialEnabled", 1}});
    game.Start();
    // With the preview off, the ad starts without a countdown, so the scale set one second later
    // falls inside it.
    game.Ads().AdsInterstitialPreview->IsEnabled = false;
    game.Ads().ShowInterstitial();
    game.Run(1);
    Time::SetScale(0.25f);
    game.Run(1);
    EXPECT_EQ(Time::Delta(), 0);
    game.Run(2);
    EXPECT_EQ(Time::Scale(), 0.25f);
}

} // namespace

} // namespace Cellblock
