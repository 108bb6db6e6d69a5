/*
 * Plays the bus arrival level with a simulated finger and checks the name list, the prisoners'
 * walk and who holds the camera. Nothing launches in a SetUp, so a test can first put names, days
 * or a starting level into the harness. The level and its tablet are looked up in the scene on
 * each call, so the helpers follow a relaunch but need a level to be there. Tapping a row takes an
 * order: the start tap, then AwaitTablet, then TapRow.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigames/yard/busenterjail/BusEnterJail.h"
#include "minigames/yard/busenterjail/BusEnterJailPrisoner.h"
#include "minigames/yard/busenterjail/TabletPaper.h"
#include "minigames/yard/busenterjail/TabletPaperNameRow.h"
#include "play/Player.h"

#include <set>

namespace Cellblock {
namespace {

using eProgressionState = BusEnterJail::eProgressionState;
constexpr auto k_Kind = GameConstants::eMiniGameType::BusEnterJail;

struct BusArrival : testing::Test {
    GameHarness Game;

    void Launch() {
        Game.Launch();
        ASSERT_TRUE(Game.WaitForMiniGame(k_Kind));
    }
    static BusEnterJail& Level() { return *Scene::Find<BusEnterJail>(); }
    static TabletPaper& Tablet() { return *Level().m_TabletPaper; }

    // A multiset keeps namesakes apart: with three prisoners called Al, a list that had lost one
    // of their rows would still match as a plain set.
    static std::multiset<std::string> WornNames() {
        std::multiset<std::string> names;
        for (const auto& prisoner : Level().m_Prisoners) names.insert(prisoner->NamePrisoner());
        return names;
    }
    static std::multiset<std::string> ListedNames() {
        std::multiset<std::string> names;
        for (const auto& row : Tablet().m_TabletPaperNameRows) names.insert(row->PrisonerName());
        return names;
    }
    // Searches for the first row whose match with CheckName() equals i_IsRight, so false gives the
    // first row with another name. The result is dereferenced unchecked, so such a row must exist.
    // Ticked rows are not skipped.
    static TabletPaperNameRow& FirstRow(bool i_IsRight) {
        return **std::ranges::find(Tablet().m_TabletPaperNameRows, i_IsRight,
                                   [](const auto& i_Row) { return i_Row->PrisonerName() == Tablet().CheckName(); });
    }

    void AwaitTablet() {
        ASSERT_TRUE(Game.RunUntil([] { return Tablet().State() == TabletPaper::eState::Show; }, 20));
        Game.Run(0.5f);
    }
    void TapRow(const TabletPaperNameRow& i_Row) { Game.Tap(ScreenPointOf(i_Row.Object().Position())); }
};

TEST_F(BusArrival, TheListHasEveryNameEvenWhenNamesRunOutOrThePlayerRenamesHimself) {
    Game.Configure(R"({"MiniGames": {"BusEnterToJail": {"PrisonerNames": ["Al", "Bo"]}}})");
    Launch();
    // Four prisoners share two configured names: the player is Rookie while he has no name of his
    // own, and the one left over is Nobody.
    EXPECT_EQ(WornNames(), (std::multiset<std::string>{"Al", "Bo", "Nobody", "Rookie"}));
    EXPECT_EQ(ListedNames(), WornNames());

    Game.Tap("PlayerName");
    ASSERT_TRUE(Game.Play(Game.Touch().Type("Joe")));
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle) << "a tap on the field is no tap to start";
    EXPECT_TRUE(Level().PlayerPrisoner()->NamePrisoner().ends_with("Joe"));
    EXPECT_EQ(ListedNames(), WornNames());

    // Emptying the name after the list was built has to bring Rookie back into it by the time the
    // level starts.
    StorageManager::Instance().SetPlayerName("");
    Game.Tap("TapToStart");
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Playing);
    EXPECT_EQ(ListedNames().count("Rookie"), 1u);
}

TEST_F(BusArrival, ANameOfAnyLengthOrLinesStaysOnOneLineInItsRowAndOverHisHeadAndIsStillFound) {
    Game.Launch();
    const std::string name = "Maximilian Bartholomew\nFitzgerald-Worthington the Third, of Somewhere Far";
    StorageManager::Instance().SetPlayerName(name);
    // The name is stored while the game runs and outlives the relaunch, so the level is built with
    // it from the beginning.
    Game.Relaunch();
    ASSERT_TRUE(Game.WaitForMiniGame(k_Kind));
    std::vector<const Label*> labels{Level().PlayerPrisoner()->m_NamePrisoner.Get()};
    for (const auto& row : Tablet().m_TabletPaperNameRows) labels.push_back(row->m_PrisonerName.Get());
    for (const Label* label : labels) {
        // The name holds a line break, so one line here means that the label does not lay it out
        // as it was typed.
        EXPECT_EQ(label->Layout().LineCount, 1) << label->Text();
        EXPECT_LE(label->TextSize().x, label->Rectangle().Size().x) << label->Text();
    }
    // The row still answers with the exact name, line break included; only its display is
    // flattened.
    EXPECT_EQ(ListedNames().count(name), 1u);
    Player player(Game);
    EXPECT_TRUE(player.PlayUntil([] { return Level().ProgressionState() == eProgressionState::GotoJail; }));
}

TEST_F(BusArrival, AWrongRowOnlyShakesTheListAndATickedOneIsAcceptedAgain) {
    // Equal names make the tablet ask for Al twice in a row, and FirstRow(true) then returns the
    // same topmost row both times.
    Game.Configure(R"({"MiniGames": {"BusEnterToJail": {"PrisonerNames": ["Al", "Al", "Al"]}}})");
    Launch();
    Game.Tap("TapToStart");
    AwaitTablet();
    TapRow(FirstRow(false));
    EXPECT_EQ(Tablet().m_Animator->StateName(1), "Error");
    EXPECT_FALSE(FirstRow(false).IsCompleted());
    EXPECT_EQ(Tablet().State(), TabletPaper::eState::Show);

    // On the first pass the row is not yet ticked; on the second it was ticked by the first and
    // must be accepted all the same. Each pass waits for the tablet again, because an accepted row
    // leaves it in WaitToHide.
    for (int namesake = 0; namesake < 2; ++namesake) {
        AwaitTablet();
        EXPECT_EQ(FirstRow(true).IsCompleted(), namesake > 0);
        TapRow(FirstRow(true));
        EXPECT_EQ(Tablet().State(), TabletPaper::eState::WaitToHide);
    }
}

TEST_F(BusArrival, AWrongRowShakesTheBoardForAllToSee) {
    Launch();
    Game.Tap("TapToStart");
    AwaitTablet();
    const SceneObject& board = *Tablet().Object().FindChild("Board");
    // Measured on the screen and not in the world, so the shake has to be large enough for the
    // player to see.
    const auto middle = [&] { return ScreenPointOf(board.TransformPoint({0, -0.55f, 0})); };
    const Vec2 still = middle();
    TapRow(FirstRow(false));
    float farthest = 0;
    // Half a second, sampled at every frame so that the peak is not missed. On a screen 1000 wide
    // the board must swing more than 60, and be within 2 of its old place when the loop ends.
    for (int frame = 0; frame < 30; ++frame) {
        Game.Run(1.f / 60);
        farthest = std::max(farthest, Length(middle() - still));
    }
    EXPECT_GT(farthest, 0.06f * ScreenAt(1, 1).x);
    EXPECT_LT(Length(middle() - still), 2) << "and comes back to rest";
}

TEST_F(BusArrival, TheGroupWalksOnlyWhileTheFingerIsDownAndEndsBehindTheBars) {
    Launch();
    Player player(Game);
    ASSERT_TRUE(player.PlayUntil([] { return Level().ProgressionState() == eProgressionState::GotoJail; }));
    const auto places = [] {
        std::vector<float> along;
        for (const auto& prisoner : Level().m_Prisoners) along.push_back(prisoner->Object().Position().z);
        return along;
    };
    Game.Run(3);
    const std::vector<float> waiting = places();
    ASSERT_TRUE(Game.Play(Game.Touch().Hold(ScreenAt(0.5f, 0.3f), 1)));
    Game.Step(2);
    const std::vector<float> stopped = places();
    // One second of holding has to move every prisoner more than 2 units along z, so a single one
    // left standing fails the test.
    for (size_t i = 0; i < stopped.size(); ++i) EXPECT_GT(stopped[i], waiting[i] + 2);
    Game.Run(1);
    // Compared exactly, so even a slight drift after the finger has gone up fails.
    EXPECT_EQ(places(), stopped);

    ASSERT_TRUE(player.EndLevel());
    for (const float z : places()) EXPECT_GT(z, Scene::FindByName("Bars")->Position().z + 0.4f);
}

TEST_F(BusArrival, AResetDuringTheDriveInGivesTheCameraBackToTheRig) {
    Game.SetDays({{k_Kind, GameConstants::eMiniGameType::GymNext}});
    Launch();
    Game.Tap("TapToStart");
    Game.Run(2);
    const Ref<Camera> camera = Camera::Main();
    // During the drive in the camera hangs under the level, so it would be destroyed along with it
    // if the reset did not hand it back first. The reference is kept to see that this same camera
    // survives.
    ASSERT_TRUE(camera->Object().IsWithin(Level().Object()));

    StorageManager::Instance().SetCurrentLevel(2);
    GameManager::Instance().ResetGame();
    ASSERT_TRUE(Game.WaitForMiniGame(GameConstants::eMiniGameType::GymNext));
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->Object().IsWithin(CameraRoot::Instance().Object()));
    // Being under the rig again is not enough: an offset left over from the drive would shift the
    // view in the next level.
    EXPECT_EQ(camera->Object().LocalPosition(), Vec3(0));
}

TEST_F(BusArrival, AsALaterLevelItHasNoTitleAndIsNotStartedTwice) {
    Game.SetDays({{GameConstants::eMiniGameType::GymNext, k_Kind}}).StartAtLevel(2);
    Launch();
    EXPECT_FALSE(Visible("Logo"));
    // Tablet() finds whichever level is in the scene, so the wait below would also pass with a
    // replacement. This reference stays valid only if the start tap did not replace the level.
    const Ref<BusEnterJail> level = Level();
    Game.Tap("TapToStart");
    AwaitTablet();
    EXPECT_TRUE(level);
}

} // namespace
} // namespace Cellblock
