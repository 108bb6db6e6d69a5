#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/EmptyStage.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleDoor.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/masterthief/Day05MasterThief.h"
#include "minigames/stealth/masterthief/MasterThief.h"
#include "minigames/stealth/masterthief/MasterThiefEnemy.h"
#include "minigames/stealth/masterthief/MasterThiefLight.h"
#include "minigames/stealth/masterthief/MasterThiefPlayer.h"
#include "minigames/stealth/masterthief/Screen_MasterThief.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

using eStep = MasterThief::eStateProgression;
using eGuard = MasterThiefEnemy::eState;
using eCheckPoint = MiniGameBase::eCheckPoint;

Vec3 level(Vec3 i_Vector) {
    i_Vector.y = 0;
    return i_Vector;
}

/// The distance from a point to a patrol's leg, on the floor.
float distanceToLeg(Vec3 i_Point, Vec3 i_From, Vec3 i_To) {
    const Vec3 leg = level(i_To - i_From), toPoint = level(i_Point - i_From);
    const float length = Dot(leg, leg);
    const float share = length > 0 ? std::clamp(Dot(toPoint, leg) / length, 0.f, 1.f) : 0;
    return Distance(toPoint, leg * share);
}

/// The theft as the campaign plays it, watched step by step.
class Theft : public testing::Test {
protected:
    void launch() {
        LevelCase{GameConstants::eMiniGameType::Day05MasterThief}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        MasterThief::OnStateProgressionUpdated.Subscribe([this](MasterThief&, eStep i_Step) {
            m_Steps.push_back(i_Step);
            m_StepTimes.push_back(Time::Now());
        });
        MiniGameBase::OnMiniGameFail.Subscribe([this](MiniGameBase&) { ++m_Fails; });
        MiniGameBase::OnMiniGameCompleted.Subscribe([this](MiniGameBase&) { ++m_Wins; });
    }

    static MasterThief& part() { return *Scene::Find<MasterThief>(); }
    static MasterThiefPlayer& thief() { return *part().m_MasterThiefPlayer; }
    static bool inputWorks() { return thief().PlayerMoveController->InputWorks(); }
    static void putPlayer(Vec3 i_At) { thief().PlayerMoveController->Object().SetPosition(i_At); }
    static bool isActive(const Ref<SceneObject>& i_Object) { return i_Object && i_Object->IsActiveInHierarchy(); }
    static bool isActive(const Ref<VirtualCamera>& i_Camera) { return isActive(Ref<SceneObject>(i_Camera->Object())); }

    [[nodiscard]] testing::AssertionResult playUntil(eStep i_Step) {
        return m_Player.PlayUntil([i_Step] { return part().StateProgression() == i_Step; });
    }
    /// Burns the papers by stepping onto their marker.
    [[nodiscard]] testing::AssertionResult burn() {
        testing::AssertionResult result = playUntil(eStep::DestroyPapers);
        if (!result) return result;
        putPlayer(part().m_DestroyMarker->Object().Position());
        return m_Game.RunUntil([] { return part().StateProgression() == eStep::GotoExit; }, 1)
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "the papers did not burn";
    }
    int count(eStep i_Step) const { return int(std::ranges::count(m_Steps, i_Step)); }
    float timeOf(eStep i_Step) const {
        const auto found = std::ranges::find(m_Steps, i_Step);
        return found == m_Steps.end() ? -1 : m_StepTimes[std::size_t(found - m_Steps.begin())];
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    std::vector<eStep> m_Steps;
    std::vector<float> m_StepTimes;
    int m_Fails = 0, m_Wins = 0;
};

// The avoid panel waits a second and the avoid view's whole blend; each panel's close counts only in its own step; the
// play begins with the stick and the papers' marker once the play view is live, and is kept as the first check point.
TEST_F(Theft, TheTutorialsComeInTurnAndOnlyTheirOwnStepTakesTheirClose) {
    launch();
    ASSERT_TRUE(playUntil(eStep::TutorialAvoid));
    const CameraBrain& brain = *CameraRoot::Instance().BrainMain;
    EXPECT_GE(timeOf(eStep::TutorialAvoid) - timeOf(eStep::AnimationToTutorialAvoid), 1);
    EXPECT_EQ(brain.LiveName(), "TutorialAvoid");
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_FALSE(inputWorks());

    Screen_MasterThief::OnTutorialDestroyClosed.Raise();
    m_Game.Run(0.3f);
    EXPECT_EQ(part().StateProgression(), eStep::TutorialAvoid) << "the other panel's close";
    Screen_MasterThief::OnTutorialAvoidClosed.Raise();
    ASSERT_EQ(part().StateProgression(), eStep::AnimationToTutorialDestroy);
    Screen_MasterThief::OnTutorialAvoidClosed.Raise();
    EXPECT_EQ(count(eStep::AnimationToTutorialDestroy), 1) << "a second close";

    ASSERT_TRUE(playUntil(eStep::TutorialDestroy));
    EXPECT_EQ(brain.LiveName(), "TutorialDestroy");
    ASSERT_TRUE(playUntil(eStep::DestroyPapers));
    EXPECT_EQ(brain.LiveName(), "MiniGame");
    EXPECT_TRUE(inputWorks());
    EXPECT_TRUE(part().m_DestroyMarker->Object().IsActiveInHierarchy());
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint, eCheckPoint::CheckPoint_01);
    EXPECT_EQ(m_Fails, 0);
}

// Seen before he may move, the alarm sounds all the same and every guard runs at him; their hands on him then end
// nothing.
TEST_F(Theft, DuringTheTutorialsASightingSoundsTheAlarmButACatchEndsNothing) {
    launch();
    ASSERT_TRUE(playUntil(eStep::TutorialAvoid));
    const MasterThiefEnemy& guard = *part().m_Enemies.at(0);
    putPlayer(guard.Object().Position() + guard.Object().Forward() * 1.2f);
    ASSERT_TRUE(m_Game.RunUntil([&] { return guard.IsAttentionState(); }, 1));
    EXPECT_TRUE(isActive(part().m_AttentionLights));
    EXPECT_TRUE(isActive(part().m_CamerasData.MiniGameAttention));
    EXPECT_TRUE(thief().m_IsAttention);
    for (const Ref<MasterThiefEnemy>& each : part().m_Enemies) EXPECT_EQ(each->State(), eGuard::RunToPlayer);

    int catches = 0;
    MasterThiefEnemy::OnAttackTrigger.Subscribe([&catches](MasterThiefEnemy&) { ++catches; });
    m_Game.Run(4);
    EXPECT_GE(catches, 1) << "they reach him";
    EXPECT_EQ(m_Fails, 0);
    EXPECT_EQ(count(eStep::Completed), 0);
}

// Burning the papers is kept as the second check point and sets every guard in the scene running, seen or not; a guard
// switched off stays out of it. A second step onto the marker, and the exit before the papers, do nothing.
TEST_F(Theft, ThePapersSetEveryActiveGuardRunningOnce) {
    launch();
    ASSERT_TRUE(playUntil(eStep::DestroyPapers));
    MasterThiefEnemy& resting = *part().m_Enemies.at(2);
    resting.Object().SetActive(false);
    TriggerGameObject& exit = *part().m_ExitData.Marker->Trigger();
    exit.OnTriggerUpdated.Raise(exit, true, thief().Object());
    EXPECT_EQ(count(eStep::Completed), 0) << "the exit before the papers";

    ASSERT_TRUE(burn());
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint, eCheckPoint::CheckPoint_02);
    EXPECT_TRUE(isActive(part().m_Fire));
    EXPECT_TRUE(isActive(part().m_AttentionLights));
    EXPECT_TRUE(part().m_ExitData.Marker->Object().IsActiveInHierarchy());
    EXPECT_TRUE(thief().PlayerMoveController->IsRunAnimation());
    EXPECT_FLOAT_EQ(thief().CharacterController->Velocity(), thief().m_RunVelocity);
    for (const Ref<MasterThiefEnemy>& guard : part().m_Enemies)
        EXPECT_EQ(guard->State() == eGuard::RunToPlayer, guard != Ref<MasterThiefEnemy>(resting))
            << guard->Object().Name();
    m_Game.Run(0.5f);
    EXPECT_FALSE(part().m_DestroyMarker->Object().IsActiveSelf()) << "it sank";
    TriggerGameObject& papers = *part().m_DestroyMarker->Trigger();
    papers.OnTriggerUpdated.Raise(papers, true, thief().Object());
    EXPECT_EQ(count(eStep::GotoExit), 1);
}

// Through the loading door he wins; the door opens, the stick goes, and every guard stops and turns to glare at his
// hips. Hands on him after that change nothing.
TEST_F(Theft, TheLoadingDoorWinsAndTheGuardsGlareAtHim) {
    launch();
    ASSERT_TRUE(burn());
    putPlayer(part().m_ExitData.Marker->Object().Position());
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::Completed; }, 1));
    EXPECT_TRUE(part().m_ExitData.Door->IsOpen());
    EXPECT_FALSE(inputWorks());
    EXPECT_FALSE(isActive(part().m_CamerasData.MiniGame));
    m_Game.Run(0.9f);
    const Vec3 hips = thief().GetLookTransform().Position();
    EXPECT_NE(&thief().GetLookTransform(), &thief().Object()) << "his hips, not his feet";
    for (const Ref<MasterThiefEnemy>& guard : part().m_Enemies) {
        EXPECT_EQ(guard->State(), eGuard::Angry);
        EXPECT_TRUE(guard->m_Agent->IsStopped());
        EXPECT_GT(Dot(guard->Object().Forward(), Normalized(level(hips - guard->Object().Position()))), 0.98f)
            << guard->Object().Name();
    }
    MasterThiefEnemy::OnAttackTrigger.Raise(*part().m_Enemies.at(0));
    ASSERT_TRUE(m_Player.PlayUntil([this] { return m_Wins > 0; }, 5));
    EXPECT_EQ(m_Fails, 0);
}

// Caught on the run, he falls and the level is lost; the retry starts at the bin with the papers to burn again, the
// alarm off and every guard back on patrol, and it can be won from there.
TEST_F(Theft, ACatchOnTheRunIsRetriedAtTheBinWithTheAlarmOff) {
    launch();
    ASSERT_TRUE(burn());
    MasterThiefEnemy& guard = *part().m_Enemies.at(1);
    putPlayer(guard.Object().Position() + guard.Object().Forward() * 0.4f);
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::Completed; }, 1));
    EXPECT_FALSE(inputWorks());
    EXPECT_EQ(guard.State(), eGuard::Angry);

    ASSERT_TRUE(m_Player.LoseAndRetry());
    EXPECT_EQ(m_Fails, 1);
    m_Steps.clear();
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::DestroyPapers; }, 1));
    EXPECT_TRUE(inputWorks());
    EXPECT_LT(Distance(thief().Object().Position(), part().m_CheckpointPosition02->Position()), 0.3f);
    EXPECT_FALSE(isActive(part().m_AttentionLights));
    EXPECT_FALSE(isActive(part().m_Fire));
    EXPECT_FALSE(thief().m_IsAttention);
    EXPECT_TRUE(part().m_DestroyMarker->Object().IsActiveInHierarchy());
    for (const Ref<MasterThiefEnemy>& each : part().m_Enemies) EXPECT_NE(each->State(), eGuard::RunToPlayer);
    EXPECT_EQ(count(eStep::TutorialAvoid), 0);
    ASSERT_TRUE(m_Player.WinLevel());
}

// The alarm sets them all running: the one who saw him says so, and each runner's reach shows on the floor. Caught,
// he drops where he stands.
TEST_F(Theft, TheGuardWhoSawHimSaysSoAndACatchFellsHimWhereHeIsCaught) {
    launch();
    ASSERT_TRUE(playUntil(eStep::DestroyPapers));
    MasterThiefEnemy& seer = *part().m_Enemies.at(1);
    putPlayer(seer.Object().Position() + seer.Object().Forward() * 1.6f);
    ASSERT_TRUE(m_Game.RunUntil([] { return thief().m_IsAttention; }, 1));
    for (const Ref<MasterThiefEnemy>& guard : part().m_Enemies) {
        const SceneObject& sign = *guard->Object().FindDescendant("Spotted");
        EXPECT_EQ(sign.IsActiveInHierarchy(), guard.Get() == &seer) << guard->Object().Name();
        EXPECT_TRUE(guard->Object().FindDescendant("Grab")->IsActiveInHierarchy()) << guard->Object().Name();
    }

    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::Completed; }, 3));
    const Vec3 caught = thief().GetLookTransform().Position();
    m_Game.Run(2);
    EXPECT_LT(Distance(level(thief().GetLookTransform().Position()), level(caught)), 2.f) << "within his own length";
}

// Caught before the papers, the retry skips the tutorials and starts at the stairs.
TEST_F(Theft, ACatchBeforeThePapersIsRetriedFromTheStairsWithoutTutorials) {
    launch();
    ASSERT_TRUE(playUntil(eStep::DestroyPapers));
    const Vec3 start = thief().Object().Position();
    ASSERT_TRUE(m_Player.LoseAndRetry());
    m_Steps.clear();
    ASSERT_TRUE(m_Game.RunUntil([] { return part().StateProgression() == eStep::DestroyPapers; }, 1));
    EXPECT_EQ(count(eStep::TutorialAvoid), 0);
    EXPECT_LT(Distance(thief().Object().Position(), start), 0.3f);
    EXPECT_TRUE(inputWorks());
}

// What decides whether the theft can be played: both places where he starts lie beyond the reach of every patrol's
// sight, wherever the guard is on it; the guards run slower than he does; their patrol points lie on the floor.
TEST_F(Theft, ItsStartsAreOutOfSightAndTheGuardsCanBeOutrun) {
    launch();
    ASSERT_TRUE(playUntil(eStep::AnimationToTutorialAvoid));
    const Vec3 starts[] = {thief().Object().Position(), part().m_CheckpointPosition02->Position()};
    NavMesh& floor = *Scene::Find<NavMesh>();
    for (const Ref<MasterThiefEnemy>& guard : part().m_Enemies) {
        const SceneObject& points = *guard->m_IdleData.Points;
        ASSERT_GT(points.ChildCount(), 0);
        for (int i = 0; i < points.ChildCount(); ++i) {
            const Vec3 from = points.Child(i).Position(), to = points.Child((i + 1) % points.ChildCount()).Position();
            for (const Vec3& start : starts)
                EXPECT_GT(distanceToLeg(start, from, to), 2.6f + 0.3f) << guard->Object().Name();
            const std::optional<Vec3> ground = floor.NearestPoint(from);
            ASSERT_TRUE(ground);
            EXPECT_LT(Distance(*ground, from), 0.05f) << guard->Object().Name() << " point " << i;
        }
        EXPECT_LT(guard->m_RunToPlayerData.Velocity.Max, thief().m_RunVelocity);
    }
}

// The guard on his own, on an empty floor.
class TheftGuard : public EmptyStage {
protected:
    MasterThiefEnemy& addGuard(SceneObject& i_Root, std::string i_Name, SceneObject& i_Points) {
        auto& person = AddPerson(i_Root, std::move(i_Name), Outfits::k_Guard, {});
        auto& guard = person.Object().Add<MasterThiefEnemy>();
        guard.m_Controller = person;
        guard.m_Agent = AddNavAgent(person, 1);
        guard.m_IdleData = {.Velocity = 1, .IdleTime = {0.5f, 0.5f}, .Points = i_Points};
        guard.m_RunToPlayerData.Velocity = {3, 3};
        guard.m_ViewTrigger = AddWalledSightCone(person.Object(), 2.6f, 70).Object().Add<TriggerGameObject>();
        SceneObject& reach = person.Object().AddChild("Reach", {0, 0.9f, 0});
        reach.SetLayer(Layers::k_IgnoreRays);
        reach.Add<SphereCollider>(0.75f).SetTrigger();
        guard.m_AttackTrigger = reach.Add<TriggerGameObject>();
        return guard;
    }

    void buildBeat(int i_Guards, std::vector<Vec3> i_Points, Vec3 i_Player = {0, 0, -12}) {
        build([&](SceneObject& i_Root) {
            const auto player = AddPlayer(i_Root, i_Player);
            m_Thief = player.Object().Add<MasterThiefPlayer>();
            m_Thief->PlayerMoveController = player.Mover;
            m_Thief->CharacterController = player.Character;
            SceneObject& points = i_Root.AddChild("Beat");
            for (const Vec3& point : i_Points) AddPoint(points, "Point", point);
            for (int i = 0; i < i_Guards; ++i)
                m_Guards.push_back(addGuard(i_Root, "Guard" + std::to_string(i), points));
            m_Points = points;
            i_Root.Add<NavMesh>();
        });
    }
    MasterThiefEnemy& guard(int i_Index = 0) { return *m_Guards.at(std::size_t(i_Index)); }

    Ref<MasterThiefPlayer> m_Thief;
    std::vector<Ref<MasterThiefEnemy>> m_Guards;
    Ref<SceneObject> m_Points;
};

// Each starts at a spot of his own on a leg of the beat, facing the point that ends it, and walks there three frames
// later; at each point he pauses, then walks on to the next.
TEST_F(TheftGuard, StartsAtARandomSpotOfALegAndWalksTheBeatWithPauses) {
    const std::vector<Vec3> beat{{-3, 0, 0}, {3, 0, 0}, {3, 0, 4}, {-3, 0, 4}};
    buildBeat(2, beat);
    for (int i = 0; i < 2; ++i) {
        const SceneObject& target = *guard(i).PatrolTarget();
        const int index = guard(i).m_IdleData.PointIndex;
        const Vec3 from = beat[std::size_t((index + 3) % 4)];
        EXPECT_LT(distanceToLeg(guard(i).Object().Position(), from, target.Position()), 0.01f);
        EXPECT_GT(Dot(guard(i).Object().Forward(), Normalized(level(target.Position() - guard(i).Object().Position()))),
                  0.99f);
        EXPECT_EQ(guard(i).State(), eGuard::Wait);
    }
    EXPECT_GT(Distance(guard(0).Object().Position(), guard(1).Object().Position()), 0.05f) << "spots of their own";
    m_Game.Step(3);
    EXPECT_EQ(guard(0).State(), eGuard::GotoPoint);

    const int first = guard(0).m_IdleData.PointIndex;
    ASSERT_TRUE(m_Game.RunUntil([&] { return guard(0).State() == eGuard::IdlePoint; }, 8));
    EXPECT_LT(Distance(guard(0).Object().Position(), beat[std::size_t(first % 4)]), 0.11f);
    m_Game.Run(0.4f);
    EXPECT_EQ(guard(0).State(), eGuard::IdlePoint) << "the pause lasts";
    ASSERT_TRUE(m_Game.RunUntil([&] { return guard(0).State() == eGuard::GotoPoint; }, 0.3f));
    EXPECT_EQ(guard(0).m_IdleData.PointIndex, first + 1);
}

// Running, he aims at the player's very spot, again every 0.35 s; his view reports no more, and his reach reports each
// time the player comes into it.
TEST_F(TheftGuard, RunningHeAimsAtThePlayerAndReportsEachTouch) {
    buildBeat(1, {{-2, 0, 0}, {2, 0, 0}});
    m_Game.Step(4);
    int views = 0, touches = 0;
    MasterThiefEnemy::OnViewTrigger.Subscribe([&views](MasterThiefEnemy&) { ++views; });
    MasterThiefEnemy::OnAttackTrigger.Subscribe([&touches](MasterThiefEnemy&) { ++touches; });
    m_Thief->Object().SetPosition({5, 0, -6});
    guard().StartAttention(*m_Thief);
    EXPECT_EQ(guard().State(), eGuard::RunToPlayer);
    EXPECT_FLOAT_EQ(guard().m_Agent->m_Speed, 3);
    EXPECT_LT(Distance(guard().m_Agent->Destination(), Vec3(5, 0, -6)), 0.05f);
    m_Thief->Object().SetPosition({-5, 0, -6});
    m_Game.Run(0.3f);
    EXPECT_LT(Distance(guard().m_Agent->Destination(), Vec3(5, 0, -6)), 0.05f) << "not yet";
    m_Game.Run(0.1f);
    EXPECT_LT(Distance(guard().m_Agent->Destination(), Vec3(-5, 0, -6)), 0.05f);
    EXPECT_FALSE(guard().m_ViewTrigger->Object().IsActiveSelf());

    const auto touch = [&] {
        m_Thief->Object().SetPosition(guard().Object().Position() + Vec3(0.3f, 0, 0));
        m_Game.Step(2);
        m_Thief->Object().SetPosition(guard().Object().Position() + Vec3(6, 0, 0));
        m_Game.Step(2);
    };
    touch();
    touch();
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(views, 0);
    guard().StartAttention(*m_Thief);
    EXPECT_FLOAT_EQ(guard().m_Agent->m_Speed, 3) << "a second alarm is ignored";
}

// At the end a guard who ran turns to glare at the look; one who never ran just stops.
TEST_F(TheftGuard, OnlyAGuardWhoRanTurnsToGlare) {
    buildBeat(2, {{-2, 0, 0}, {2, 0, 0}});
    m_Game.Step(4);
    SceneObject& look = m_Thief->Object();
    guard(0).StartAttention(*m_Thief);
    const Quat still = guard(1).Object().Rotation();
    for (int i = 0; i < 2; ++i) guard(i).SetAngry(look);
    m_Game.Run(0.9f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(guard(i).State(), eGuard::Angry);
        EXPECT_TRUE(guard(i).m_Agent->IsStopped());
    }
    EXPECT_GT(Dot(guard(0).Object().Forward(), Normalized(level(look.Position() - guard(0).Object().Position()))),
              0.99f);
    EXPECT_GT(Dot(guard(1).Object().Rotation() * Vec3(0, 0, 1), still * Vec3(0, 0, 1)), 0.999f);
}

// A wall between him and the player hides the player from his view; without it, the player is seen.
TEST_F(TheftGuard, AWallHidesThePlayerFromHisView) {
    Ref<SceneObject> wall;
    build([&](SceneObject& i_Root) {
        const auto player = AddPlayer(i_Root, {0.4f, 0, 2.1f});
        m_Thief = player.Object().Add<MasterThiefPlayer>();
        SceneObject& nowhere = i_Root.AddChild("NoBeat");
        m_Guards.push_back(addGuard(i_Root, "Guard", nowhere));
        wall = i_Root.AddChild("Wall", {0, 1.5f, 1.2f});
        wall->Add<BoxCollider>(Vec3(4, 3, 0.3f));
    });
    int views = 0;
    MasterThiefEnemy::OnViewTrigger.Subscribe([&views](MasterThiefEnemy&) { ++views; });
    m_Game.Run(0.5f);
    EXPECT_EQ(views, 0);
    wall->SetActive(false);
    m_Game.Run(0.2f);
    EXPECT_EQ(views, 1);
}

// A lamp of the alarm blinks for as long as it is enabled, for times drawn from its ranges, and not once disabled.
TEST_F(EmptyStage, AnAlarmLampBlinksWithinItsTimesWhileEnabled) {
    Ref<MasterThiefLight> lamp;
    build([&](SceneObject& i_Root) {
        SceneObject& holder = i_Root.AddChild("Lamp");
        lamp = holder.Add<MasterThiefLight>();
        lamp->m_Root = holder.AddChild("Bulb");
        lamp->m_TimeEnable = {0.2f, 0.3f};
        lamp->m_TimeDisable = {0.1f, 0.15f};
    });
    std::vector<std::pair<bool, float>> changes;
    bool was = lamp->m_Root->IsActiveSelf();
    for (float time = 0; time < 3; time += 1 / 60.f) {
        m_Game.Step();
        if (lamp->m_Root->IsActiveSelf() != was) changes.emplace_back(was, time);
        was = lamp->m_Root->IsActiveSelf();
    }
    ASSERT_GT(changes.size(), 8u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const float held = changes[i].second - changes[i - 1].second;
        const bool wasOn = changes[i].first;
        EXPECT_GE(held, (wasOn ? 0.2f : 0.1f) - 0.02f);
        EXPECT_LE(held, (wasOn ? 0.3f : 0.15f) + 0.04f);
    }
    lamp->SetEnabled(false);
    was = lamp->m_Root->IsActiveSelf();
    m_Game.Run(1);
    EXPECT_EQ(lamp->m_Root->IsActiveSelf(), was);
}

} // namespace
} // namespace Cellblock
