/*
 * Plays won missions and finished days through their closing screens, then checks the level, coins
 * and prize progress that come out. The tests press buttons by name and read the results through
 * the static accessors of RewardGame. Where a day ends, a test first stops a moving needle over a
 * chosen cell, because the cell decides the bonus. The last part plays the same flows in a child
 * process, kills it at a chosen moment and relaunches on the same data folder to see what had been
 * stored.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/GameManager.h"
#include "minigame/core/MiniGameBase.h"
#include "play/FlowScreens.h"
#include "sdk/local/LocalAdNetwork.h"
#include "support/RewardGame.h"
#include "ui/screens/BonusMeter.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/Screen_DayCompleted.h"
#include "ui/screens/Screen_MiniGameCompleted.h"

#include <csignal>

namespace Cellblock {

namespace {

using enum GameConstants::eItemType;

class Rewards : public testing::Test {
protected:
    // The level number alone would not show that the closing screens are gone, so both conditions
    // must hold in the same frame. A screen that still waits for a tap makes this return false
    // when the limit of 15 runs out.
    bool reaches(int i_Level) {
        return m_Game.RunUntil([&] { return RewardGame::Level() == i_Level && !IsFlowScreenOpen(); }, 15);
    }

    /// Presses just as the needle passes over that cell, and lifts the finger as slowly as a player does: the needle
    /// stops where it was at the press.
    void stopNeedleAt(int i_Cell) {
        // A failed ASSERT leaves this helper but not the test that called it, which carries on
        // with the needle unstopped.
        ASSERT_TRUE(m_Game.RunUntil([] { return CanTap("StopNeedle"); }));
        m_Game.Run(1);
        const BonusMeter& meter = *Scene::Find<BonusMeter>();
        // Waiting for the needle to leave the cell first makes the press come on a fresh entry. A
        // needle already inside could be about to move out.
        ASSERT_TRUE(m_Game.RunUntil([&] { return meter.RewardIndex() != i_Cell; }));
        ASSERT_TRUE(m_Game.RunUntil([&] { return meter.RewardIndex() == i_Cell; }));
        Input::FeedPointer(1, ePointerPhase::Down, {50, 500});
        m_Game.Run(0.3f);
        Input::FeedPointer(1, ePointerPhase::Up, {50, 500});
        m_Game.Run(0.5f);
        ASSERT_EQ(meter.RewardIndex(), i_Cell);
    }

    RewardGame m_Game;
};

// The four cases are one continuous run, so the expected coins are running totals: declining adds
// 50 and watching adds 150, which gives 50, 200, 250 and 400. Level 1 adds nothing to the prize,
// levels 2 to 4 add a third each, and the video at the full prize claims it.
TEST_F(Rewards, AMissionPaysOnceAdvancesItsPrizeAndStartsTheNext) {
    struct Case {
        int Level;
        eVideos Videos;
        int Coins;
        float Progress;
        bool IsClaimed;
    };
    for (const Case& test : {Case{1, eVideos::Decline, 50, 0, false}, Case{2, eVideos::Watch, 200, 1 / 3.f, false},
                             Case{3, eVideos::Decline, 250, 2 / 3.f, false}, Case{4, eVideos::Watch, 400, 1, true}}) {
        if (test.Level == 1) m_Game.StartLevel(1);
        m_Game.Win();
        ASSERT_TRUE(m_Game.Play(ClaimMission(m_Game.Touch(), test.Videos)));
        EXPECT_EQ(RewardGame::Level(), test.Level + 1);
        EXPECT_EQ(RewardGame::Coins(), test.Coins);
        EXPECT_FLOAT_EQ(RewardGame::Prize(Cigs).Progression(), test.Progress);
        EXPECT_EQ(RewardGame::Prize(Cigs).Claimed(), test.IsClaimed);
        // The next mission has to start by itself, because the following round calls Win without
        // starting a level.
        ASSERT_TRUE(m_Game.WaitForMiniGame(GameConstants::eMiniGameType::GymNext));
        EXPECT_EQ(GameManager::Instance().GameState, eGameState::Playing);
    }
}

TEST_F(Rewards, AFullPrizeCanBeLeftUnclaimedAndIsStoredUnclamped) {
    m_Game.StartLevel(3);
    // Set after the start and before the win, since the win adds the third: 0.9 + 0.3333 is kept
    // as 1.2333 and not cut to 1.
    RewardGame::Prize(Cigs).SetProgression(0.9f);
    m_Game.Win();
    ASSERT_TRUE(m_Game.Play(ClaimMission(m_Game.Touch(), eVideos::Decline)));
    EXPECT_FLOAT_EQ(RewardGame::Prize(Cigs).Progression(), 0.9f + 1 / 3.f);
    EXPECT_FALSE(RewardGame::Prize(Cigs).Claimed());
}

TEST_F(Rewards, AGrantedPrizeIsShownAsThePlayersOwnBeforeTheNextMission) {
    m_Game.StartLevel(3);
    RewardGame::Prize(Cigs).SetProgression(0.9f);
    m_Game.Win();
    m_Game.Tap("ClaimPlain");
    m_Game.Tap("ClaimPrize");
    ASSERT_TRUE(m_Game.RunUntil([] { return Visible("PrizeClaimed"); }));
    // The claim is recorded while this screen is still up. The level reads 3 even a second later
    // and moves to 4 afterwards.
    EXPECT_TRUE(RewardGame::Prize(Cigs).Claimed());
    m_Game.Run(1);
    EXPECT_TRUE(Visible("PrizeClaimed")) << "the end of the video shows what it paid for";
    EXPECT_EQ(RewardGame::Level(), 3);
    EXPECT_TRUE(reaches(4));
}

TEST_F(Rewards, AClaimedPrizeIsNotShownAgain) {
    m_Game.StartLevel(2);
    // With the prize claimed before the win, progress stays at 0 instead of gaining a third. No
    // prize button is tapped below, so a prize screen waiting for one would make reaches fail.
    RewardGame::Prize(Cigs).SetClaimed(true);
    m_Game.Win();
    m_Game.Tap("ClaimPlain");
    EXPECT_TRUE(reaches(3));
    EXPECT_EQ(RewardGame::Prize(Cigs).Progression(), 0);
}

TEST_F(Rewards, ThePlainClaimComesLateAndStillWorksAfterAnUnwatchedVideo) {
    m_Game.StartLevel(1);
    // A skipped video must pay nothing, so the final 50 is the plain amount and not the 150 of a
    // watched one.
    GetSystem<Sdk::LocalAdNetwork>().Behaviour.IsSkipped = true;
    m_Game.Win();
    m_Game.Tap("ClaimVideo");
    EXPECT_FALSE(Visible("ClaimPlain"));
    m_Game.Tap("ClaimPlain");
    EXPECT_TRUE(reaches(2));
    EXPECT_EQ(RewardGame::Coins(), 50);
}

TEST_F(Rewards, TheScreenNeverFlashesBetweenMissionsThatChain) {
    m_Game.StartLevel(2);
    RewardGame::CurrentMiniGame()->IsAutoNextStart = true;
    m_Game.Win();
    // Passing means timing out: no flow screen may open for 4 seconds, and yet the level moves on.
    EXPECT_FALSE(m_Game.RunUntil(IsFlowScreenOpen, 4));
    EXPECT_EQ(RewardGame::Level(), 3);
}

TEST_F(Rewards, ADaysPrizeKeepsItsShareAndAVideoAddsTheNeedlesBonus) {
    m_Game.StartLevel(5);
    RewardGame::Prize(Phone).SetProgression(0.4f);
    m_Game.Win();
    stopNeedleAt(2);
    // The day's share of 0.5 is added to the 0.4 before any claim is tapped. The bonus of cell 2
    // then adds 0.15, and the resulting 1.05 counts as full, so the prize is claimed.
    EXPECT_FLOAT_EQ(RewardGame::Prize(Phone).Progression(), 0.9f);
    m_Game.Tap("ClaimBonus");
    ASSERT_TRUE(reaches(6));
    EXPECT_FLOAT_EQ(RewardGame::Prize(Phone).Progression(), 1.05f);
    EXPECT_TRUE(RewardGame::Prize(Phone).Claimed());
    EXPECT_EQ(RewardGame::Coins(), 0);
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle) << "a new day begins in the hub";
}

TEST_F(Rewards, AQuickClaimOfTheDaysBonusIsNotFollowedByAnOfferToLoseIt) {
    m_Game.StartLevel(5);
    m_Game.Win();
    stopNeedleAt(0);
    m_Game.Tap("ClaimBonus");
    EXPECT_FALSE(m_Game.RunUntil([] { return Visible("SkipBonus"); }, 8));
    EXPECT_EQ(RewardGame::Level(), 6);
}

// Level 7 is won three times in one game, so the coins add up: cell 2 pays 29, cell 1 adds 75 to
// make 104, and skipping on cell 0 adds nothing.
TEST_F(Rewards, ADaysCoinsFollowTheNeedleAndArePaidOnlyForAVideo) {
    for (const auto& [cell, button, coins] :
         {std::tuple(2, "ClaimBonus", 29), std::tuple(1, "ClaimBonus", 29 + 75), std::tuple(0, "SkipBonus", 29 + 75)}) {
        if (cell == 2) m_Game.StartLevel(7);
        const int level = RewardGame::Level();
        m_Game.Win();
        stopNeedleAt(cell);
        m_Game.Tap(button);
        ASSERT_TRUE(reaches(level + 1));
        EXPECT_EQ(RewardGame::Coins(), coins);
        m_Game.JumpToLevel(7);
    }
}

/// Where a child process that plays the closing screens of a mission is killed.
enum class eKill { ClaimTapped, CoinsLanding, CoinsArrived, Continued, DayOpened, BonusLanding, BonusArrived };

struct Stored {
    int Level;
    int Coins; ///< -1 for any bonus, which the needle picks
    float Progress; ///< of the prize that the killed screen works towards
};

/// Plays level 2 (the cigarettes), 5 (the phone at the end of day 1) or 7 (the coins at the end of day 2) in a child
/// process up to the moment, kills it, and returns what a relaunch finds.
Stored storedAfterKill(eKill i_Kill) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must share this process's folder
    const ScratchFolder folder;
    HarnessOptions options;
    options.DataFolder = folder.Path();
    // Depends on the order of eKill: values from DayOpened onwards end a day, those before it end
    // a mission.
    const bool isDay = i_Kill >= eKill::DayOpened;
    // If the waits time out and no signal is raised, this returns normally and EXPECT_EXIT fails,
    // since it demands death by SIGKILL.
    const auto playAndDie = [&] {
        RewardGame game(options);
        game.StartLevel(i_Kill == eKill::DayOpened ? 5 : isDay ? 7 : 2);
        game.Win();
        if (i_Kill == eKill::DayOpened) {
            if (game.RunUntil([] { return CanTap("StopNeedle"); })) std::raise(SIGKILL);
        } else if (isDay) {
            game.Tap("StopNeedle");
            game.Run(0.5f);
            game.Tap("ClaimBonus");
            // The wait is the left operand so that it also runs for BonusArrived, as a step on the
            // way there. Coins seen at this point are not stored yet: after BonusLanding a
            // relaunch expects 0.
            if (game.RunUntil([&] { return RewardGame::Coins() > 0; }) && i_Kill == eKill::BonusLanding)
                std::raise(SIGKILL);
            if (game.RunUntil([&] { return RewardGame::Level() == 8; })) std::raise(SIGKILL);
        } else {
            game.Tap("ClaimVideo");
            if (i_Kill == eKill::ClaimTapped) std::raise(SIGKILL);
            if (game.RunUntil([] { return RewardGame::Coins() > 0; }) && i_Kill == eKill::CoinsLanding)
                std::raise(SIGKILL);
            if (game.RunUntil([] { return CanTap("Continue"); }) && i_Kill == eKill::CoinsArrived) std::raise(SIGKILL);
            game.Tap("Continue");
            game.Step();
            std::raise(SIGKILL);
        }
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    // Runs in the parent, whose new game learns what the child did from the shared folder alone.
    RewardGame game(options);
    game.Launch();
    game.Step();
    return {RewardGame::Level(), RewardGame::Coins(), RewardGame::Prize(isDay ? Phone : Cigs).Progression()};
}

// GoogleTest runs suites whose names end in DeathTest before the others. Without a fixture, no
// RewardGame is alive in this process when a child is started.
TEST(RewardsDeathTest, AKillLeavesAMissionEitherUnpaidOrPaidOnceWithTheNextLevel) {
    struct Case {
        eKill Kill;
        Stored Expected;
    };
    for (const auto& [kill, expected] :
         {Case{eKill::ClaimTapped, {2, 0, 0}}, Case{eKill::CoinsLanding, {2, 0, 0}},
          Case{eKill::CoinsArrived, {3, 150, 1 / 3.f}}, Case{eKill::Continued, {3, 150, 1 / 3.f}},
          Case{eKill::DayOpened, {6, 0, 0.5f}}, Case{eKill::BonusLanding, {7, 0, 0}},
          Case{eKill::BonusArrived, {8, -1, 0}}}) {
        SCOPED_TRACE(int(kill));
        const Stored stored = storedAfterKill(kill);
        EXPECT_EQ(stored.Level, expected.Level);
        // Both branches are spelled out as Matcher<int> because the conditional operator needs one
        // common type.
        const auto bonus = expected.Coins < 0 ? testing::Matcher<int>(testing::AnyOf(29, 50, 75))
                                              : testing::Matcher<int>(expected.Coins);
        EXPECT_THAT(stored.Coins, bonus);
        EXPECT_FLOAT_EQ(stored.Progress, expected.Progress);
    }
}

} // namespace

} // namespace Cellblock
