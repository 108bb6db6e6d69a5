/*
 * Plays one mini-game by touch through the whole game: it is lost once, retried and then won. The
 * first pass records the state changes and checks their order. The retry is looked up afresh and
 * must begin at the tutorial, with the player already at the marker. The last part checks what the
 * win leaves in storage and in the static check point.
 */
#include "framework/storage/StorageManager.h"
#include "minigame/EmptyStage.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigames/testminigame/TestMiniGame.h"
#include "play/FlowScreens.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eStep = TestMiniGame::eStateProgression;

TEST(TestMiniGame, IsLostThenRetriedFromTheTutorialThenWonByTouchesAlone) {
    GameHarness game;
    // The mini-game sits between two others, so level 2 reaches it and a win has a level 3 to move
    // on to.
    game.SetDays({{eKind::GymNext, eKind::TestMiniGame, eKind::GymNext}}).StartAtLevel(2).Launch();
    std::vector<eStep> steps;
    TestMiniGame::OnStateProgressionUpdated.Subscribe([&](TestMiniGame&, eStep i_Step) { steps.push_back(i_Step); });
    ASSERT_TRUE(game.WaitForMiniGame(eKind::TestMiniGame));

    game.Tap("StartHint");
    ASSERT_TRUE(game.Play(SteerTo(game.Touch(), Scene::Find<Marker>()->Object().Position())));
    game.Tap("GotIt");
    game.Tap("Mock");
    ASSERT_TRUE(game.Play(RetryMission(game.Touch())));
    EXPECT_THAT(steps, testing::ElementsAre(eStep::GotoMarker, eStep::AnimationMarker, eStep::MiniGameTutorial,
                                            eStep::MiniGame, eStep::Loose));

    ASSERT_TRUE(game.WaitForMiniGame(eKind::TestMiniGame));
    const TestMiniGame& retry = *Scene::Find<TestMiniGame>();
    EXPECT_EQ(retry.StateProgression(), eStep::MiniGameTutorial);
    EXPECT_EQ(retry.State(), MiniGameBase::eState::Playing);
    EXPECT_THAT(retry.m_PlayerMoveController->Object().Position(),
                IsWithin(0.001f, retry.m_Marker->Target()->Position()));
    EXPECT_FALSE(Visible("StartHint"));
    EXPECT_FALSE(Visible("Marker"));

    const int coins = StorageManager::Instance().CoinsAmount();
    game.Tap("GotIt");
    game.Tap("Salute");
    ASSERT_TRUE(game.Play(ClaimMission(game.Touch(), eVideos::Decline)));
    ASSERT_TRUE(game.WaitForMiniGame(eKind::GymNext));
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
    EXPECT_EQ(StorageManager::Instance().CoinsAmount(), coins + 50);
    // Being static, the check point outlives the scene, so the win itself has to reset it.
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), MiniGameBase::eCheckPoint::NoCheckPoint);
}

} // namespace
} // namespace Cellblock
