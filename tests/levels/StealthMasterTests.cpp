#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Muscle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "framework/storage/StorageManager.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterEnemy.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"
#include "minigames/stealth/stealthmaster/StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"
#include "play/LevelCases.h"
#include "play/Player.h"

#include <set>

namespace Cellblock {
namespace {

using eStep = StealthMaster::eStateProgression;
using eGuard = CharacterStealthMasterEnemy::eState;

class Sneak : public testing::Test {
protected:
    void launch() {
        LevelCase{GameConstants::eMiniGameType::StealthMaster}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        StealthMaster::OnStateProgressionUpdated.Subscribe(
            [this](StealthMaster&, eStep i_Step) { m_Steps.push_back(i_Step); });
        MiniGameBase::OnMiniGameFail.Subscribe([this] { ++m_Fails; });
    }

    static StealthMaster& level() { return *Scene::Find<StealthMaster>(); }
    static CharacterStealthMasterEnemy& guard(int i_Stage, int i_Index = 0) {
        return *level().StageEnemies(i_Stage)[std::size_t(i_Index)];
    }
    static StealthMasterEnemyViewArea& view(int i_Stage, int i_Index = 0) { return *guard(i_Stage, i_Index).ViewArea; }
    /// Puts the player where the guard's view reaches, straight ahead of him.
    static void standInSight(int i_Stage, int i_Index = 0) {
        const SceneObject& looker = guard(i_Stage, i_Index).Object();
        level().m_Player->Object().SetPosition(looker.Position() + looker.Forward() * 1.2f);
    }
    /// After a retry's start: the stage's view shows him, and follows him as he walks.
    void expectInViewAsHeWalks() {
        m_Game.Run(1.5f);
        const auto isSeen = [] { return IsOnScreen(ScreenPointOf(level().m_Player->Object().Position())); };
        EXPECT_TRUE(isSeen()) << "the view shows him";
        const Vec3 from = level().m_Player->Object().Position();
        ASSERT_TRUE(m_Player.PlayUntil([&] { return Distance(level().m_Player->Object().Position(), from) > 2; }))
            << "he walks";
        EXPECT_TRUE(isSeen()) << "the view follows him";
    }
    int count(eStep i_Step) const { return int(std::ranges::count(m_Steps, i_Step)); }
    /// What of the scenery a figure's body or head reaches into, as "who in what".
    static std::vector<std::string> intrusions(const CharacterController& i_Who) {
        const SceneObject& body = i_Who.Object();
        std::vector<std::pair<Vec3, float>> balls{{body.Position() + k_Up * 0.4f, 0.25f},
                                                  {body.Position() + k_Up * 1.0f, 0.25f}};
        if (i_Who.Skin() && i_Who.Skin()->Head) balls.emplace_back(i_Who.Skin()->Head->Position(), 0.28f);
        std::vector<std::string> found;
        for (const auto& [centre, radius] : balls)
            for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius))
                if (!collider->IsTrigger() && !collider->Object().GetInParent<CharacterController>())
                    found.push_back(body.Name() + " in " + collider->Object().Name());
        return found;
    }
    /// Brings the level to the end of the stage it is in, as though the player had reached the boss.
    void reachBoss() {
        const eStep before = level().StateProgression();
        level().m_Player->Object().SetPosition(level().m_Boss->Object().Position());
        ASSERT_TRUE(m_Game.RunUntil([&] { return level().StateProgression() != before; }, 0.5f));
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    std::vector<eStep> m_Steps;
    int m_Fails = 0;
};

TEST_F(Sneak, TheIntroductionWaitsForBothPanelsAndTheFirstStageResumesAfterALoss) {
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::DontGetCaughtInfoScreen; }));
    EXPECT_FALSE(level().m_PlayerMoveController->InputWorks());
    EXPECT_EQ(StorageManager::Instance().StealthMasterCompletedStage(), 0);
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    EXPECT_TRUE(level().m_PlayerMoveController->InputWorks());
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint, MiniGameBase::eCheckPoint::CheckPoint_01);

    ASSERT_TRUE(m_Player.LoseAndRetry());
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame_1) << "no introduction on a retry";
    EXPECT_TRUE(level().m_PlayerMoveController->InputWorks());
    expectInViewAsHeWalks();
}

// Standing in two views at once, or being seen during the pause between stages, makes one loss: the player falls
// once, the level fails once, and the pause does not start the next stage.
TEST_F(Sneak, ACatchIsFinalWhoeverElseSeesHimAndWhateverPauseEnds) {
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    level().m_Boss->Object().SetPosition(level().m_Player->Object().Position());
    m_Game.Run(0.1f);
    ASSERT_EQ(level().StateProgression(), eStep::From_1_To_2);

    int falls = 0;
    StealthMasterEnemyViewArea::OnTrigger.Subscribe([&falls] { ++falls; });
    standInSight(2, 0);
    m_Game.Run(0.7f);
    standInSight(2, 1);
    m_Game.Run(4);
    EXPECT_EQ(falls, 2) << "both views report";
    EXPECT_EQ(count(eStep::Lose), 1);
    EXPECT_EQ(count(eStep::MiniGame_2), 0) << "the pause ended after the catch";
    EXPECT_EQ(level().StateProgression(), eStep::Lose);
    EXPECT_TRUE(level().m_Player->m_IsDie);
    EXPECT_EQ(m_Fails, 1);
    EXPECT_EQ(StorageManager::Instance().StealthMasterCompletedStage(), 1) << "kept for the retry";
}

// A view reports once its time reaches the full time, also when the frames land on it exactly.
TEST_F(Sneak, AViewReportsAtItsFullTime) {
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    StealthMasterEnemyViewArea& area = view(3);
    int reports = 0;
    area.OnTriggerLocal.Subscribe([&reports] { ++reports; });
    area.m_ProgressionData.Time = 0.25f;
    area.m_ProgressionData.TimeAttention = 0.25f;
    area.m_TriggerCount = 1; // as if the player stood inside, without taking him out of stage 1
    area.m_ProgressionData.TimeNow = 0.4375f; // one frame of 0.0625 s short of the full time, both exact
    m_Game.StepBy(0.0625f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(guard(3).State(), eGuard::FoundPlayer);
    m_Game.StepBy(0.0625f);
    EXPECT_EQ(reports, 1) << "once while he stays";
}

// The knife's reach starts the stab; the kill, with its jolt of the view, comes at the end of the dash, and only if
// nobody has seen him by then.
TEST_F(Sneak, AStabFromBehindKillsAndJoltsTheViewUnlessHeIsCaughtDuringTheDash) {
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    const CameraNoise& noise = *level().m_Minigame_1->Object().Get<CameraNoise>();
    CharacterStealthMasterPlayer& player = *level().m_Player;
    const auto creepBehind = [&](CharacterStealthMasterEnemy& i_Guard) {
        SceneObject& looker = i_Guard.Object();
        player.Object().SetWorldPose({looker.Position() - looker.Forward() * 0.8f, looker.Rotation()});
        return m_Game.RunUntil([&] { return !player.m_IsActive; }, 0.2f);
    };

    const Vec3 stood = guard(0).Object().Position();
    SceneObject& ring = *view(0).m_ProgressionData.RootProgression;
    ring.SetActive(true); // as though he had begun to see him
    ASSERT_TRUE(creepBehind(guard(0)));
    EXPECT_EQ(guard(0).State(), eGuard::Idle) << "not before the dash ends";
    const auto middleOf = [](const CharacterController& i_Body) {
        Vec3 middle{0};
        const auto& limbs = i_Body.Skin()->Ragdoll->Muscles();
        for (const Ref<Muscle>& limb : limbs) middle += limb->Body->Object().Position() / float(limbs.size());
        return middle;
    };
    float jolt = 0, highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        m_Game.Step();
        jolt = std::max(jolt, noise.m_AmplitudeGain);
        highest = std::max(highest, middleOf(guard(0)).y);
    }
    EXPECT_EQ(guard(0).State(), eGuard::Dead);
    EXPECT_FLOAT_EQ(jolt, player.m_KillEnemyCameraShakeAmplitude);
    EXPECT_FALSE(ring.IsActiveSelf()) << "a dead man's ring is gone";
    for (int frame = 0; frame < 60; ++frame) {
        m_Game.Step();
        highest = std::max(highest, middleOf(guard(0)).y);
    }
    EXPECT_EQ(noise.m_AmplitudeGain, 0) << "it dies away";
    m_Game.Run(1);
    const Vec3 lies = middleOf(guard(0));
    EXPECT_LT(highest, 1.1f) << "he topples, and does not fly";
    EXPECT_LT(Distance(WithY(lies, 0), WithY(stood, 0)), 1.7f) << "where he stood, not across the bay";
    EXPECT_LT(lies.y, 0.5f);

    ASSERT_TRUE(creepBehind(guard(1)));
    StealthMasterEnemyViewArea::OnTrigger.Raise(); // some other view has caught him meanwhile
    m_Game.Run(0.5f);
    EXPECT_EQ(guard(1).State(), eGuard::Idle);
    EXPECT_EQ(noise.m_AmplitudeGain, 0);
    EXPECT_EQ(player.m_HitAccelerationData.m_AccelerationNow, 1) << "no burst of speed";
}

TEST_F(Sneak, TheBossMayBeStabbedOnlyFromAWhileIntoTheLastStageAndHisDeathWins) {
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    StorageManager::Instance().SetStealthMasterCompletedStage(3); // as if caught in the last stage
    ASSERT_TRUE(m_Player.LoseAndRetry());
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame_4);
    for (int stage = 0; stage < 3; ++stage)
        for (const auto& enemy : level().StageEnemies(stage)) {
            EXPECT_EQ(enemy->State(), eGuard::Dead);
            EXPECT_FALSE(enemy->Object().IsActiveSelf()) << "gone without a trace";
        }
    EXPECT_FALSE(level().m_Boss->IsHitEnabled);
    m_Game.Run(StealthMasterBoss::k_ArmDelay + 0.1f);
    EXPECT_TRUE(level().m_Boss->IsHitEnabled);
    ASSERT_TRUE(m_Player.WinLevel());
    EXPECT_EQ(StorageManager::Instance().StealthMasterCompletedStage(), -1);
}

// Caught in a later stage, the retry starts that stage with the player at its check point, in its view, and winnable.
TEST_F(Sneak, ACatchInALaterStageIsRetriedFromItsStart) {
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    StorageManager::Instance().SetStealthMasterCompletedStage(2); // as if caught in the third stage
    ASSERT_TRUE(m_Player.LoseAndRetry());
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame_3);
    EXPECT_TRUE(level().m_PlayerMoveController->InputWorks());
    EXPECT_TRUE(level().m_Player->Object().IsActiveInHierarchy());
    EXPECT_LT(Distance(level().m_Player->Object().Position(), level().m_CheckPoints[2]->Position()), 0.5f);
    expectInViewAsHeWalks();
    ASSERT_TRUE(m_Player.WinLevel());
}

} // namespace
} // namespace Cellblock

namespace Cellblock {
namespace {

// Walls and cover stop everyone: the player's head and knife as he slides along them, the guards on their beats and
// the boss on his runs.
TEST_F(Sneak, NobodyWalksIntoWallsOrCoverOnTheWayToTheWin) {
    launch();
    std::set<std::string> found;
    const auto look = [&](const CharacterController& i_Who) {
        for (std::string& intrusion : intrusions(i_Who)) found.insert(std::move(intrusion));
    };
    ASSERT_TRUE(m_Player.PlayUntil([&] {
        look(*level().m_Player);
        for (int stage = 0; stage < 4; ++stage)
            for (const auto& guard : level().StageEnemies(stage))
                if (guard->Object().IsActiveInHierarchy() && guard->State() != eGuard::Dead) look(*guard);
        if (level().m_Boss->State() != eGuard::Dead) look(*level().m_Boss);
        return level().State() == MiniGameBase::eState::Completed;
    }));
    EXPECT_THAT(found, testing::IsEmpty());
}

// The gap that a stage was entered by is closed once it begins; the guards of the stage before, who walk off at its
// end, go round the crates that close it rather than through them.
TEST_F(Sneak, GuardsWhoLeaveWalkRoundTheCratesThatCloseAGap) {
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    reachBoss();
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == eStep::MiniGame_2; }, 4));
    ASSERT_TRUE(level().m_BlocksData.Block01->IsActiveInHierarchy());
    reachBoss();
    CharacterStealthMasterEnemy& leaving = guard(1);
    ASSERT_EQ(leaving.State(), eGuard::GotoExit);
    const Vec3 from = leaving.Object().Position();
    for (int frame = 0; frame < 200; ++frame) {
        m_Game.Step();
        EXPECT_THAT(intrusions(leaving), testing::IsEmpty()) << "frame " << frame;
    }
    EXPECT_GT(Distance(leaving.Object().Position(), from), 1) << "he walks off all the same";
}

// Where the player waits for the next stage, having reached the boss, and where a retry puts him, no guard sees him.
TEST_F(Sneak, ThePlacesWhereHeWaitsForAStageLieOutOfEverySight) {
    const auto seenAt = [](Vec3 i_Place) {
        for (const Ref<Collider>& collider : Physics::OverlapSphere(i_Place + k_Up * 0.9f, 0.5f))
            if (collider->Object().Get<StealthMasterEnemyViewArea>()) return true;
        return false;
    };
    launch();
    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    for (const Ref<SceneObject>& point : level().m_CheckPoints)
        EXPECT_FALSE(seenAt(point->Position())) << point->Name();

    std::set<int> seenInPauses;
    ASSERT_TRUE(m_Player.PlayUntil([&] {
        const eStep step = level().StateProgression();
        const bool isPause = step == eStep::From_1_To_2 || step == eStep::From_2_To_3 || step == eStep::From_3_To_4;
        if (isPause && seenAt(level().m_Player->Object().Position())) seenInPauses.insert(int(step));
        return level().State() == MiniGameBase::eState::Completed;
    }));
    EXPECT_THAT(seenInPauses, testing::IsEmpty());
}

} // namespace
} // namespace Cellblock
