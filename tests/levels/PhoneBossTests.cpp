/*
 * Follows the boss's phone call through a retry, the opening of its day and a lost conversation.
 * Each test fetches the level case before it creates the game harness, launches it and then
 * watches the scene's state, its widgets and the player's figure. The last test samples his face
 * on the way to the fail.
 */
#include "content/kit/FigureRig.h"
#include "hub/room/Room.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/yard/phoneboss/Screen_PhoneBoss.h"
#include "play/FlowScreens.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eStateProgression = PhoneBoss::eStateProgression;

TEST(BossCall, ARetryStartsAtTheRingingPhoneWhichThePlayerThenTakesInHisHand) {
    const LevelCase& call =
        LevelCaseOf(GameConstants::eMiniGameType::PhoneBoss); // with its dialogue from the day table
    GameHarness game;
    call.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    ASSERT_TRUE(player.LoseAndRetry());
    game.Run(1);

    const PhoneBoss& level = *Scene::Find<PhoneBoss>();
    auto& screen = *Scene::Find<Screen_PhoneBoss>();
    EXPECT_EQ(level.State(), MiniGameBase::eState::Playing);
    // After a retry he already stands at the marker and cannot be steered, so the walk to the
    // phone is not repeated.
    EXPECT_LT(Distance(level.m_Player->Object().Position(), level.m_Marker->Target()->Position()), 0.05f);
    EXPECT_FALSE(SteerablePlayer());
    for (const char* widget : {"StartHint", "EndBanner", "Chat"}) EXPECT_FALSE(Visible(widget)) << widget;
    EXPECT_TRUE(Visible("Noise"));

    // The screen's win event is raised by hand too early, and the level has to ignore it.
    Screen_PhoneBoss::OnWin.Raise(screen);
    EXPECT_EQ(level.StateProgression(), eStateProgression::Tutorial) << "there is nothing to win before the talk";

    game.Tap("PickUp");
    ASSERT_TRUE(game.RunUntil(IsChatOpen));
    EXPECT_FALSE(Visible("Noise"));
    // The phone counts as taken when it sits within a centimetre of the skin's left hand point.
    EXPECT_LT(Distance(level.m_Phone->Object().Position(), level.m_Player->Skin()->TakeObjectLeft->Position()), 0.01f);
}

TEST(BossCall, TheCellThatTheDayOpensOnShowsWhichDayItIs) {
    const LevelCase& call = LevelCaseOf(GameConstants::eMiniGameType::PhoneBoss); // before the game starts
    GameHarness game;
    call.Launch(game);
    ASSERT_TRUE(game.RunUntil([] { return Scene::Find<Room>() && GameHarness::IsScreenClear(); }));
    game.Run(1);
    EXPECT_TRUE(Visible("DayRow"));
}

TEST(BossCall, HeNeverGrinsThroughACallThatGoesWrong) {
    using namespace FigureRig;
    const LevelCase& call = LevelCaseOf(GameConstants::eMiniGameType::PhoneBoss); // before the game starts
    GameHarness game;
    call.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    // Makes the simulated player choose the losing way through the talk.
    player.TriesToLose = true;
    const PhoneBoss& level = *Scene::Find<PhoneBoss>();
    ASSERT_TRUE(player.PlayUntil([&] { return level.StateProgression() == eStateProgression::Phone; }));
    const SceneObject& mouth = *level.m_Player->Object().FindDescendant("MouthCorners", eSearch::ActiveOnly);
    float widest = -1;
    ASSERT_TRUE(player.PlayUntil([&] {
        // Measures how far the mouth corners are lifted above their rest, in units of 0.034. The
        // condition doubles as the sampler, so the peak covers the call up to the fail. The limit
        // of 0.05 allows a lift of 0.0017.
        widest = std::max(widest, (mouth.LocalPosition().y - RestOffset(int(eDetailBone::MouthCorners)).y) / 0.034f);
        return level.StateProgression() == eStateProgression::Fail;
    }));
    EXPECT_LE(widest, 0.05f);
}

} // namespace
} // namespace Cellblock
