/*
 * Plays the shell table through simulated touches and checks the step of the round, the coins in
 * storage and the row of mission icons as it goes. The fixture launches the level with a chosen
 * number of cup swaps and records the step changes that follow, and its helpers tap a cup or sit
 * down at the table. Play is reached in two ways: the mission starts at QuestionGreen with
 * "Begin", while rounds for coins start at the marker and pass through the Bid step. The static
 * helpers look the part up in the scene and dereference the result, so launch has to come before
 * them.
 */
#include "engine/ui/Button.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/ShellData.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/RoundProgression.h"
#include "minigames/yard/shell/BidButtonRoot.h"
#include "minigames/yard/shell/Screen_Shell.h"
#include "minigames/yard/shell/ShellCup.h"
#include "minigames/yard/shell/ShellMiniGame.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/ShellPlayer.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eStep = ShellMiniGame::eStateProgression;
using eIcon = RoundProgressionIcon::eState;

/// The shell table on its own in the yard, with quick shuffles.
class ShellTable : public testing::Test {
protected:
    // The swap count goes into the config before the level launches, so the first shuffle already
    // uses it. The subscription comes after ReachLevel, so m_Steps holds only the steps taken from
    // there on.
    void launch(int i_Swaps = 1) {
        m_Game.Configure(
            [i_Swaps](GameConfig& io_Config) { io_Config.MiniGames.Shell.CupChangeCount = RangeIntValue(i_Swaps); });
        LevelCase{GameConstants::eMiniGameType::Shell}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        ShellMiniGame::OnStateProgressionUpdated.Subscribe(
            [this](ShellMiniGame&, eStep i_Step) { m_Steps.push_back(i_Step); });
    }

    static ShellMiniGame& part() { return *Scene::Find<ShellMiniGame>(); }
    static Screen_Shell& screen() { return *MenuManager::Instance().GetMenuScreen<Screen_Shell>(); }
    static eStep step() { return part().StateProgression(); }
    static int coins() { return StorageManager::Instance().CoinsAmount(); }

    bool playUntil(eStep i_Step) {
        return m_Player.PlayUntil([i_Step] { return step() == i_Step; }, 60);
    }
    /// Taps a cup in the round, the ball's or another, and waits for the result.
    void pick(bool i_Ball) {
        // Waits out the shuffle itself, so it can be called straight after "Begin", after a bid or
        // after a lost round.
        ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::SelectCup; }, 30));
        ASSERT_TRUE(m_Game.Play(PlayShell(m_Game.Touch(), i_Ball)));
        EXPECT_EQ(step(), eStep::CupSelected);
        // Ends on whatever step follows CupSelected and leaves the judgement to the caller:
        // Vicotry after the ball's cup, and in the mission SortCups or Completed after a wrong
        // one.
        ASSERT_TRUE(m_Game.RunUntil([] { return step() != eStep::CupSelected; }, 10));
    }
    // An icon holds one root for each state it can show, and the active root tells the state. An
    // icon with no active root, or with two, changes the length of the list, so comparing whole
    // lists catches that as well.
    std::vector<eIcon> icons() const {
        std::vector<eIcon> states;
        const RoundProgression& row = *screen().m_GreenMissionProgression;
        for (int i = 0; i < row.IconCount(); ++i)
            for (const auto& data : row.Icon(i)->m_IconDatas)
                if (data.Root->IsActiveSelf()) states.push_back(data.State);
        return states;
    }
    /// Walks onto the table's own marker and pays the video to sit down.
    void sitDownToPlay() {
        ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::WaitMarker; }));
        ASSERT_TRUE(m_Game.Play(WalkToMarker(m_Game.Touch(), part().m_Marker)));
        ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Question; }, 20));
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("Yes")));
        // The Bid step alone is not enough: the bid button must also take a tap, or the next tap
        // of the test would come too early.
        ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Bid && CanTap("BetCoins"); }, 30));
    }
    // The index is the place under BidParent: 0 is the bid of 10 coins, 1 the bid of 25 and 2 the
    // bid of 50.
    Ref<BidButtonRoot> bidButton(int i_Index) const {
        return screen().m_BidData.BidParent->Child(i_Index).Get<BidButtonRoot>();
    }

    GameHarness m_Game;
    // Built from m_Game, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Player m_Player{m_Game};
    std::vector<eStep> m_Steps;
};

TEST_F(ShellTable, TheMissionIsThreeFreeRoundsEachWinPaysTwiceTheBidAndTwoLossesLoseIt) {
    launch();
    ASSERT_TRUE(playUntil(eStep::QuestionGreen));
    EXPECT_EQ(icons(), (std::vector{eIcon::Empty, eIcon::Empty, eIcon::Empty}));
    // Read before "Begin", so that a charge for starting the round would show in the comparison
    // below.
    const int before = coins();
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("Begin")));

    pick(true);
    EXPECT_EQ(step(), eStep::Vicotry);
    EXPECT_EQ(coins(), before) << "a green round costs nothing";
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("ClaimPlain")));
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::SortCups; }, 10));
    // The win pays 20, twice a bid of 10, although nothing was taken for the round. The coins are
    // compared only after the claim has led on to the next shuffle.
    EXPECT_EQ(coins(), before + 20);

    // With one win behind him, the first loss makes it 1 to 1 with a round left, and the second
    // makes it 1 to 2, which completes the part as lost.
    pick(false);
    pick(false);
    EXPECT_EQ(icons(), (std::vector{eIcon::Win, eIcon::Lose, eIcon::Lose}));
    EXPECT_EQ(step(), eStep::Completed);
    ASSERT_TRUE(m_Player.LoseAndRetry());
    ASSERT_TRUE(playUntil(eStep::QuestionGreen)) << "the retry sits him down again";
    EXPECT_EQ(icons(), (std::vector{eIcon::Empty, eIcon::Empty, eIcon::Empty}));
}

TEST_F(ShellTable, ATieWinsTheMission) {
    launch();
    // Two rounds in place of three, since three decided rounds cannot end level. The data is set
    // before the mission reaches QuestionGreen. One loss and one win then give 1 to 1.
    part().SetGreenMissionData({{.RoundAmount = 2}, 10});
    ASSERT_TRUE(playUntil(eStep::QuestionGreen));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("Begin")));
    pick(false);
    // A loss has no claim to tap, so pick already returns in the next round's SortCups, whereas a
    // win stops at Vicotry until it is claimed.
    EXPECT_EQ(step(), eStep::SortCups) << "the next round starts at once";
    pick(true);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("ClaimPlain")));
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Completed; }, 10));
    EXPECT_TRUE(m_Player.WinLevel());
}

// Rounds played for coins at the table's own marker are no rounds of the mission: its row starts empty after them.
TEST_F(ShellTable, TheMissionsRowStartsEmptyAfterRoundsPlayedForCoins) {
    // 30 coins cover both bids of 10, even though the first one is lost: 30, then 20, then 10
    // before the win.
    StorageManager::Instance().SetCoinsAmount(30);
    launch();
    sitDownToPlay();
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(bidButton(0)->m_Simple->Object())));
    // One round is lost here and one won below, so either kind of icon would show up in the
    // mission's row if it were carried over.
    pick(false);
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Bid && CanTap("BetCoins"); }, 10));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(bidButton(0)->m_Simple->Object())));
    pick(true);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("ClaimPlain")));
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Bid && CanTap("Leave"); }, 10));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("Leave")));

    ASSERT_TRUE(playUntil(eStep::QuestionGreen));
    EXPECT_EQ(icons(), (std::vector{eIcon::Empty, eIcon::Empty, eIcon::Empty}));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("Begin")));
    pick(true);
    // Only the first icon is filled, which shows that the count behind the row starts afresh too,
    // and not just its looks.
    EXPECT_EQ(icons(), (std::vector{eIcon::Win, eIcon::Empty, eIcon::Empty}));
}

// The coins run 30, 20 after the bid of 10, still 20 after the loss, 10 after the second bid, and
// 30 once the win has paid 20.
TEST_F(ShellTable, AFreeBidIsTakenOnceEvenIfPressedTwiceALossKeepsItAndAWinPaysDouble) {
    StorageManager::Instance().SetCoinsAmount(30);
    launch();
    sitDownToPlay();
    ASSERT_EQ(screen().m_BidData.BidParent->ChildCount(), 3);
    EXPECT_TRUE(bidButton(1)->m_Simple->Object().IsActiveSelf()) << "25 of 30 coins";
    EXPECT_FALSE(bidButton(2)->m_Simple->Object().IsActiveSelf()) << "50 is offered for a video";
    EXPECT_TRUE(bidButton(2)->m_RV->Object().IsActiveSelf());

    const Ref<Button> ten = bidButton(0)->m_Simple;
    // The clicks are raised directly with no game step between them, so all three arrive before
    // the screen has a chance to take the buttons away. Only the first may count: one bid of 10
    // leaves 20, and both the part and its screen hold 10.
    ten->OnClick.Raise();
    ten->OnClick.Raise();
    bidButton(1)->m_Simple->OnClick.Raise();
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(part().m_Bid, 10);
    EXPECT_EQ(screen().m_Bid, 10);

    pick(false);
    // After a loss the table comes back to the bids by itself, with no claim in between.
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Bid && CanTap("BetCoins"); }, 10));
    EXPECT_EQ(coins(), 20);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(bidButton(0)->m_Simple->Object())));
    EXPECT_EQ(coins(), 10);
    pick(true);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("ClaimPlain")));
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Bid && CanTap("Leave"); }, 10));
    EXPECT_EQ(coins(), 30);

    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("Leave")));
    EXPECT_EQ(step(), eStep::Completed);
    EXPECT_EQ(coins(), 30);
    // Either condition is enough: the marker may be hidden, or stay visible with its trigger off.
    // What must not happen is that he is seated again while he still stands on it.
    EXPECT_FALSE(part().m_Marker->Object().IsActiveSelf() && part().m_Marker->Trigger()->IsHaveTrigger());
    ASSERT_TRUE(m_Game.Play(SteerTo(m_Game.Touch(), part().Object().Position() + Vec3(0, 0, -4.5f))));
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::WaitMarker; }, 5)) << "away from the table it re-arms";
}

TEST_F(ShellTable, WithoutSwapsTheBallIsShownAndTheTapComesNextWhileSwapsTradePlacesExactly) {
    launch(0);
    ASSERT_TRUE(playUntil(eStep::QuestionGreen));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("Begin")));
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::SortCups; }, 10));
    // Forgets the steps up to SortCups, so the list holds only what follows it. Without swaps that
    // must be SelectCup alone, with no step in between.
    m_Steps.clear();
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::SelectCup; }, 10));
    EXPECT_EQ(m_Steps, std::vector{eStep::SelectCup});
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenPointOf(part().m_Sheller->Object().Position() + Vec3(0, 1, 0)))));
    EXPECT_EQ(step(), eStep::SelectCup) << "a tap on the dealer is no choice";
    pick(true);

    // Must be set before the claim below, because claiming the win starts the next shuffle, which
    // reads the new count.
    GameConfig::Instance().MiniGames.Shell.CupChangeCount = RangeIntValue(6);
    std::vector<float> places;
    for (const Ref<ShellCup>& cup : part().m_Cups) places.push_back(cup->Object().LocalPosition().z);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("ClaimPlain")));
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::SelectCup; }, 30));
    std::vector<float> after;
    for (const Ref<ShellCup>& cup : part().m_Cups) {
        EXPECT_EQ(cup->Object().LocalPosition().x, 0);
        after.push_back(cup->Object().LocalPosition().z);
    }
    // Swaps change which cup stands where, so only the set of places can be compared. The
    // comparison is exact: a cup that stops slightly beside its place fails it, as does one left
    // off the line at x = 0.
    std::ranges::sort(places);
    std::ranges::sort(after);
    EXPECT_EQ(after, places);
}

} // namespace
} // namespace Cellblock
