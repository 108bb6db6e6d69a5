/*
 * Checks two pieces of round keeping without a level: the tally that says when a set of rounds is
 * over and whether it was won, and the row of icons that shows each result. The row is built by
 * hand from a small icon template and judged by the names of the roots left visible.
 */
#include "minigames/yard/MiniGameRoundData.h"
#include "minigames/yard/RoundProgression.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Cellblock {
namespace {

using eIcon = RoundProgressionIcon::eState;

// The set is over once wins and losses add up to the amount, and it counts as won while wins are
// not below losses. So {3, 1, 1} is unfinished but already reads as won, and {0, 0, 0} is finished
// and won at once.
TEST(YardRounds, TheRoundsEndWhenAllArePlayedAndATieWins) {
    const struct {
        int Rounds, Wins, Losses;
        bool Completed, Won;
    } k_Cases[] = {
        {3, 1, 2, true, false}, // win, lose, lose
        {3, 2, 1, true, true}, // win, lose, win
        {2, 1, 1, true, true}, // the tie
        {3, 1, 1, false, true}, {0, 0, 0, true, true},
    };
    for (const auto& c : k_Cases) {
        MiniGameRoundData rounds{.RoundAmount = c.Rounds, .WinAmount = c.Wins, .LoseAmount = c.Losses};
        EXPECT_EQ(rounds.IsCompleted(), c.Completed) << c.Rounds << " " << c.Wins << " " << c.Losses;
        EXPECT_EQ(rounds.IsWin(), c.Won) << c.Rounds << " " << c.Wins << " " << c.Losses;
        EXPECT_EQ(rounds.IsLose(), !c.Won);
        // Set so that Reset() can be seen to clear the two counts and leave this flag and the
        // round amount alone.
        rounds.IsWork = true;
        rounds.Reset();
        EXPECT_EQ(std::tuple(rounds.RoundAmount, rounds.WinAmount, rounds.LoseAmount, rounds.IsWork),
                  std::tuple(c.Rounds, 0, 0, true));
    }
}

/// A row whose icons show one child per state; the Lose state has two roots, and nothing shows Empty.
class RoundRow : public testing::Test {
protected:
    RoundRow() {
        m_Row.m_Root = m_Object.AddChild("Icons");
        m_Row.m_IconPrefab = Template<ShellGreenMissionProgressionIcon>("Icon", [](SceneObject& i_Icon) {
            auto& icon = i_Icon.Add<ShellGreenMissionProgressionIcon>();
            icon.m_IconDatas = {{i_Icon.AddChild("Tick"), eIcon::Win},
                                {i_Icon.AddChild("Cross"), eIcon::Lose},
                                {i_Icon.AddChild("Shade"), eIcon::Lose}};
            i_Icon.SetActive(false);
        });
    }

    /// The names of the roots that show, icon by icon.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_Row.IconCount(); ++i) {
            std::string icon;
            for (const auto& data : m_Row.Icon(i)->m_IconDatas)
                if (data.Root->IsActiveSelf()) icon += data.Root->Name();
            names.push_back(icon.empty() ? "-" : icon);
        }
        return names;
    }

    Harness m_App;
    SceneObject& m_Object = Scene::Create("Row");
    ShellGreenMissionProgression& m_Row = m_Object.Add<ShellGreenMissionProgression>();
};

TEST_F(RoundRow, MarksItsIconsInTurnIgnoresCallsBeyondThemAndStartsAfreshOnInit) {
    m_Row.Init(3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_TRUE(m_Row.Icon(0)->Object().IsActiveSelf());
    // Four calls on three icons: the fourth changes no icon, yet the index still moves on to 4.
    for (const bool win : {true, false, true, true}) m_Row.AnimateNextIcon(win);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Tick", "CrossShade", "Tick"}));
    EXPECT_EQ(m_Row.m_CurrentIndex, 4);

    m_Row.Init(2);
    // A frame is allowed to pass before the root's children are counted, so that the old icons are
    // no longer among them.
    m_App.Step();
    EXPECT_EQ(m_Row.m_Root->ChildCount(), 2) << "the old icons have gone";
    EXPECT_EQ(shown(), (std::vector<std::string>{"-", "-"}));
    m_Row.AnimateNextIcon(false);
    EXPECT_EQ(shown(), (std::vector<std::string>{"CrossShade", "-"}));

    // With no icons, the call only moves the index from 0 to 1.
    m_Row.Init(0);
    m_Row.AnimateNextIcon(true);
    EXPECT_EQ(m_Row.IconCount(), 0);
    EXPECT_EQ(m_Row.m_CurrentIndex, 1);
}

} // namespace
} // namespace Cellblock
