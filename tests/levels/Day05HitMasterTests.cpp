/*
 * Plays the knife fight of the Day05HitMaster level and checks the throws, the wounds, the blow
 * that loses, the walk between fights, the thugs' approach, the hints, the win and the retry. The
 * fight moves through Tutorial, Fight, GotoFight and Completed, while the path's index tells at
 * which point he stands; points 0, 2 and 3 hold fights and point 1 is passed on the way. Thugs are
 * hit by a real tap or through knifeIn, which needs no knife in flight. The fixture stops at the
 * tutorial card, so a test closes it before it fights, and events count deaths and blows.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "framework/config/eLayers.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/SimpleDoor.h"
#include "minigames/stealth/hitmaster/Day05HitMaster.h"
#include "minigames/stealth/hitmaster/HitMaster.h"
#include "minigames/stealth/hitmaster/HitMasterArms.h"
#include "minigames/stealth/hitmaster/HitMasterCameraController.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"
#include "minigames/stealth/hitmaster/HitMasterKnife.h"
#include "minigames/stealth/hitmaster/HitMasterPath.h"
#include "minigames/stealth/hitmaster/HitMasterPathPoint.h"
#include "minigames/stealth/hitmaster/HitMasterPlayer.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

using eCheckPoint = MiniGameBase::eCheckPoint;
using eProgress = HitMaster::eStateProgression;
using eThug = HitMasterEnemy::eState;

// The helpers below start from this search, so after a retry they reach the fight now in the
// scene. References taken from them should not be kept across a retry.
HitMaster& fight() {
    return *Scene::Find<HitMaster>();
}
HitMasterPath& path() {
    return *fight().m_HitMasterPath;
}
// A wrong index makes at() throw, a negative one too, since the cast turns it into a huge number.
// The test then fails instead of reading stray memory.
HitMasterPathPoint& pointAt(int i_Index) {
    return *path().m_HitMasterPathPoint.at(std::size_t(i_Index));
}
HitMasterEnemy& thugAt(int i_Point, int i_Index) {
    return *pointAt(i_Point).m_Enemies.at(std::size_t(i_Index));
}
SceneObject& rig() {
    return fight().m_HitMasterCameraController->Object();
}

/// The collider of one of his limbs.
Collider& limb(HitMasterEnemy& i_Thug, eMuscleGroup i_Group) {
    // Gives the first muscle of that group. The function returns a reference and has no null to
    // give, so a missing limb throws, which googletest reports as a failure.
    for (const Ref<Muscle>& muscle : i_Thug.m_CharacterController->Skin()->Ragdoll->Muscles())
        if (muscle->Group == i_Group) return *muscle->Body->Object().Get<Collider>();
    throw std::runtime_error("no such limb");
}

// Calls Hit directly with a push along +z at the limb's position, so the thug's new state can be
// checked on the very next line, with no throw to wait for.
void knifeIn(HitMasterEnemy& i_Thug, eMuscleGroup i_Group) {
    Collider& collider = limb(i_Thug, i_Group);
    i_Thug.Hit(collider, {0, 0, 1}, collider.Object().Position());
}

/// Knives that have left the hand.
int thrownKnives() {
    int count = 0;
    // The knife ready in the hand hangs below HitMasterArms and is not at work. One that flies, or
    // that has another parent, such as a thug it sticks in, counts as thrown.
    for (const HitMasterKnife* knife : Scene::FindAll<HitMasterKnife>())
        if (knife->m_ThrowToEnemyData.IsWork || !knife->Object().GetInParent<HitMasterArms>()) ++count;
    return count;
}

class Dream : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::Day05HitMaster}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        ASSERT_TRUE(m_Game.RunUntil([] { return fight().StateProgression() == eProgress::Tutorial; }));
        // A wound passes false and adds 0, so m_Deaths counts kills, whereas m_Blows counts every
        // hit on the player.
        HitMasterEnemy::OnDamaged.Subscribe([this](HitMasterEnemy&, bool i_IsDie) { m_Deaths += i_IsDie; });
        HitMasterPlayer::OnDamaged.Subscribe([this](HitMasterPlayer&, bool) { ++m_Blows; });
    }

    // Needs the fight to be at its tutorial. The ASSERTs here and in the helpers below leave the
    // helper alone; the test that called it runs on after a failure.
    void closeTutorial() {
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("InfoPanel")));
        ASSERT_TRUE(m_Game.RunUntil([] { return fight().StateProgression() == eProgress::Fight; }));
        m_Game.Run(0.5f); // the card goes
    }

    /// Plays on with the scripted player until the fight stands at that point.
    void playTo(int i_Point) {
        // The index tells which point, and the step tells that its fight has begun; neither is
        // enough alone.
        ASSERT_TRUE(m_Player.PlayUntil(
            [i_Point] { return path().CurrentIndex() == i_Point && fight().StateProgression() == eProgress::Fight; }));
        m_Game.Run(0.3f); // lets the finger's last tap land
    }

    /// Fails the level as it stands and takes the retry, which starts it again from the last check point.
    void failAndRetry() {
        // Sets the state directly, so no fight has to be lost first. TriesToLose is set while
        // ReachLevel goes through the retry and is cleared again for the play that follows.
        GameHarness::CurrentMiniGame()->SetState(MiniGameBase::eState::Fail);
        m_Player.TriesToLose = true;
        ASSERT_TRUE(m_Player.ReachLevel());
        m_Player.TriesToLose = false;
        m_Game.Run(0.2f);
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    int m_Deaths = 0, m_Blows = 0;
};

TEST_F(Dream, TheTutorialHoldsTheFightAndThenATapThrowsOneKnifeAtATime) {
    EXPECT_TRUE(Visible("InfoPanel"));
    // Raised at the listeners and not as a touch, so the card cannot swallow it: what holds the
    // knife back must be the fight's own step.
    ButtonJoystickBase::TapDownListeners.Raise({});
    m_Game.Run(0.6f);
    EXPECT_EQ(thrownKnives(), 0);
    EXPECT_EQ(thugAt(0, 0).State(), eThug::Wait);

    closeTutorial();
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint, eCheckPoint::CheckPoint_01);
    EXPECT_EQ(thrownKnives(), 0) << "the tap that closed the card threw nothing";
    // Two taps with no frame between them, so the second comes while the first throw is under way.
    for (int i = 0; i < 2; ++i) ButtonJoystickBase::TapDownListeners.Raise({});
    m_Game.Run(0.6f);
    EXPECT_EQ(thrownKnives(), 1);
}

TEST_F(Dream, AKnifeAimedAtAHeadHomesOntoItAndFellsTheThugAtOnce) {
    closeTutorial();
    HitMasterEnemy& target = thugAt(0, 0);
    const Vec3 head = target.m_CharacterController->Skin()->Head->Position();
    // A real touch at the head's place on the screen, so the aim, the flight and the hit are all
    // played; two seconds are allowed for them.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenPointOf(head))));
    ASSERT_TRUE(m_Game.RunUntil([&] { return target.IsDie(); }, 2));
    EXPECT_EQ(m_Deaths, 1);
    EXPECT_TRUE(target.m_CharacterController->Skin()->Ragdoll->IsDead());
    // Starts from any knife and prefers the one below the target. If none sticks in him, the
    // ASSERT still passes and the parent check after it reports the failure.
    const HitMasterKnife* knife = Scene::Find<HitMasterKnife>(eSearch::IncludeInactive);
    for (const HitMasterKnife* each : Scene::FindAll<HitMasterKnife>())
        if (each->Object().GetInParent<HitMasterEnemy>() == &target) knife = each;
    ASSERT_TRUE(knife);
    EXPECT_EQ(knife->Object().GetInParent<HitMasterEnemy>(), &target) << "the knife sticks in him";
    EXPECT_EQ(thugAt(0, 1).State(), eThug::GotoPlayer) << "his companion comes on";
}

TEST_F(Dream, KnivesInTheBodyWearAThugDownAndEachPushesHimBack) {
    closeTutorial();
    HitMasterEnemy& thug = thugAt(0, 0);
    HitMasterEnemy& other = thugAt(0, 1);
    HitMasterEnemy& elsewhere = thugAt(2, 0);
    // Point 2 is not the current fight. A hit there must not wake the thugs of point 0, nor set
    // the struck one going, even after a second.
    elsewhere.Hit(*elsewhere.Object().Get<Collider>(), {0, 0, 1}, elsewhere.Object().Position());
    EXPECT_EQ(other.State(), eThug::Wait) << "a thug of another point wakes nobody here";
    m_Game.Run(1);
    EXPECT_EQ(elsewhere.State(), eThug::Wait) << "he had nobody to go for";

    // Four hits to the body leave him alive and the fifth kills. Each one puts him in GetHit and
    // moves him about 0.35 m along the push within 0.32 s, so some 1.4 m over the four rounds.
    for (int hit = 1; hit <= 4; ++hit) {
        const Vec3 before = thug.Object().Position();
        knifeIn(thug, eMuscleGroup::Spine);
        EXPECT_EQ(thug.State(), eThug::GetHit) << hit;
        EXPECT_EQ(other.State(), eThug::GotoPlayer) << hit;
        m_Game.Run(0.32f);
        EXPECT_NEAR(thug.Object().Position().z - before.z, 0.35f, 0.06f) << hit;
    }
    EXPECT_FALSE(thug.IsDie());
    knifeIn(thug, eMuscleGroup::Spine);
    EXPECT_TRUE(thug.IsDie());
    EXPECT_EQ(m_Deaths, 1);
    // A hit on the head fells a living thug at once, so an unchanged count shows that the dead are
    // left out.
    knifeIn(thug, eMuscleGroup::Head);
    EXPECT_EQ(m_Deaths, 1) << "a dead thug takes no more hits";
}

TEST_F(Dream, AThugWhoReachesHimStrikesOnceAndTheFightIsLost) {
    closeTutorial();
    // A wound wakes both thugs and kills neither, so either may be the one who strikes.
    knifeIn(thugAt(0, 1), eMuscleGroup::Spine);
    HitMasterPlayer& body = *fight().Player();
    EXPECT_FALSE(body.Object().IsActiveSelf()) << "his body is hidden on the rig";
    ASSERT_TRUE(m_Game.RunUntil([] { return fight().StateProgression() == eProgress::Completed; }, 20));
    EXPECT_EQ(m_Blows, 1);
    EXPECT_TRUE(body.IsDie() && body.Object().IsActiveInHierarchy());
    // The thug's height is taken out and the rig's is not, so this measures along the floor as
    // long as the rig stands at height 0.
    const auto reach = [](HitMasterEnemy& i_Thug) {
        return Distance(WithY(i_Thug.Object().Position(), 0), rig().Position());
    };
    EXPECT_LT(std::min(reach(thugAt(0, 0)), reach(thugAt(0, 1))), 1.15f) << "the blow came from a metre away";
    ASSERT_TRUE(
        m_Game.RunUntil([] { return GameHarness::CurrentMiniGame()->State() == MiniGameBase::eState::Fail; }, 3));
    // Once he is dead a further hit must raise no event, or a second thug arriving late would
    // count as another blow.
    body.Hit({0, 0, -1});
    EXPECT_EQ(m_Blows, 1);
}

TEST_F(Dream, AFightWonWaitsTurnsAndWalksOnPastAWaypointToTheNextFight) {
    closeTutorial();
    knifeIn(thugAt(0, 0), eMuscleGroup::Head);
    knifeIn(thugAt(0, 1), eMuscleGroup::Head);
    // Checked with no frame in between: the second kill itself has to end the fight.
    EXPECT_EQ(fight().StateProgression(), eProgress::GotoFight);
    m_Game.Run(0.4f);
    // Measured from the world's origin, where the rig stands during the first fight.
    EXPECT_LT(Length(rig().Position()), 0.01f) << "it waits before it sets off";

    const Animator& bob = *fight().m_HitMasterCameraController->m_Animator;
    bool stopped = false;
    ASSERT_TRUE(m_Game.RunUntil(
        [&] {
            // The condition also keeps watch: |= remembers a single moment without the run flag
            // before the index gets to 2, even if the rig runs again afterwards.
            stopped |= !bob.GetBool(HitMasterCameraController::k_IsRun) && path().CurrentIndex() < 2;
            return fight().StateProgression() == eProgress::Fight;
        },
        8));
    EXPECT_FALSE(stopped) << "the waypoint is passed without a stop";
    EXPECT_EQ(path().CurrentIndex(), 2);
    EXPECT_LT(Distance(rig().Position(), pointAt(2).Object().Position()), 0.01f);
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint, eCheckPoint::CheckPoint_02);
    EXPECT_TRUE(pointAt(3).Object().IsActiveSelf() == false) << "the fight after next is not shown yet";
}

/// What the rules take on trust from the set: from each fight point every thug's head is in the line of a throw, and
/// the navigation mesh takes him to where he strikes.
TEST_F(Dream, EveryThugCanBeHitFromHisPointAndReachesHim) {
    // Points further on are hidden until their turn, so all are switched on to be measured in one
    // go.
    for (int i = 0; i < int(path().m_HitMasterPathPoint.size()); ++i) pointAt(i).Object().SetActive(true);
    m_Game.Run(0.1f); // their ragdolls take up their limbs
    NavMesh& floor = *Scene::Find<NavMesh>();
    for (int i = 0; i < int(path().m_HitMasterPathPoint.size()); ++i) {
        const Vec3 stand = pointAt(i).Object().Position();
        EXPECT_NEAR(stand.y, 0, 0.01f) << "point " << i << " stands on the floor";
        for (const Ref<HitMasterEnemy>& thug : pointAt(i).m_Enemies) {
            const Vec3 eyes = stand + Vec3(0, 1.55f, 0), head = thug->m_CharacterController->Skin()->Head->Position();
            // Looks at the Ragdoll layer alone, so what can spoil the line here is a limb of
            // another thug, including those of other points, as all of them are switched on.
            const std::optional<RayHit> hit =
                Physics::Raycast({eyes, Normalized(head - eyes)}, 999, MaskOf(eLayers::Ragdoll));
            ASSERT_TRUE(hit) << "point " << i;
            EXPECT_EQ(hit->Object->GetInParent<HitMasterEnemy>(), thug.Get()) << "point " << i;

            const Vec3 at = thug->Object().Position();
            // The spot on the floor, from the stand towards the thug, at his striking distance.
            // With the stand at the origin, the thug at z = 8 and a distance of 1, it is z = 1.
            const Vec3 approach = stand + Normalized(WithY(at - stand, 0)) * thug->m_AIData.Attack.Distance;
            const std::vector<Vec3> way = floor.FindPath(at, approach);
            ASSERT_FALSE(way.empty()) << "point " << i;
            // A path may end short of its goal, so a path that is not empty proves little; its
            // last point has to be the striking spot.
            EXPECT_LT(Distance(way.back(), approach), 0.1f) << "point " << i;
        }
    }
}

/// Woken, the thugs of each fight come on one at a time, apart, and each who is felled as he squares up goes up in a
/// puff before the walk on can pass through him.
TEST_F(Dream, TheThugsOfAFightComeOnOneAtATimeWithoutWalkingIntoOneAnother) {
    for (const int point : {0, 2, 3}) {
        // The first fight opens from the card. The later ones are reached by the scripted player,
        // who wins the fights before them.
        if (point == 0)
            closeTutorial();
        else
            playTo(point);
        knifeIn(thugAt(point, 0), eMuscleGroup::Spine);
        std::vector<float> arrivals;
        // Starts far above any real distance, so the first pair measured replaces it.
        float closest = 1e9f;
        ASSERT_TRUE(m_Game.RunUntil(
            [&] {
                const auto& thugs = pointAt(point).m_Enemies;
                for (size_t i = 0; i < thugs.size(); ++i) {
                    // The dead are left out on both sides, since the living may pass close to a
                    // body. With j starting after i, each pair is measured once.
                    if (thugs[i]->IsDie()) continue;
                    for (size_t j = i + 1; j < thugs.size(); ++j)
                        if (!thugs[j]->IsDie())
                            closest = std::min(closest, Distance(WithY(thugs[i]->Object().Position(), 0),
                                                                 WithY(thugs[j]->Object().Position(), 0)));
                    // WaitToAttack is the moment before the blow. Felling him there notes his
                    // arrival and keeps him from striking, which is why m_Blows must still be 0 at
                    // the end.
                    if (thugs[i]->State() == eThug::WaitToAttack) {
                        arrivals.push_back(Time::Now());
                        knifeIn(*thugs[i], eMuscleGroup::Head);
                    }
                }
                return std::ranges::all_of(thugs, [](const Ref<HitMasterEnemy>& i_Thug) { return i_Thug->IsDie(); });
            },
            15))
            << "point " << point;
        EXPECT_EQ(m_Blows, 0) << "point " << point;
        EXPECT_GT(closest, 0.55f) << "point " << point << ": their bodies meet";
        // Compares neighbours in time: arrivals at 3.0 and 4.1 s pass with a gap of 1.1, while 3.0
        // and 3.4 s would fail.
        for (size_t i = 1; i < arrivals.size(); ++i)
            EXPECT_GT(arrivals[i] - arrivals[i - 1], 0.5f) << "point " << point;
        // Leaves time for the puff, after which every body of this fight must be gone from the
        // scene.
        m_Game.Run(1.2f);
        for (const Ref<HitMasterEnemy>& thug : pointAt(point).m_Enemies)
            EXPECT_FALSE(thug->Object().IsActiveInHierarchy()) << "point " << point << ": he lies in the way";
    }
}

/// Under the day, once the card has gone: what to do, and to be quick once they come on.
TEST_F(Dream, AHintLineSaysToTapAThugAndThenToBeQuick) {
    // Looks through the text of every label found, so the test does not depend on which object
    // carries the hint.
    const auto isSaid = [](std::string_view i_Text) {
        return std::ranges::any_of(Scene::FindAll<Label>(), [&](const Label* i_Label) {
            return i_Label->Text().find(i_Text) != std::string::npos;
        });
    };
    EXPECT_FALSE(isSaid("Tap a thug")) << "over the card";
    closeTutorial();
    EXPECT_TRUE(isSaid("Tap a thug to throw"));
    // A wound and not a kill: the thugs are now awake and the fight goes on, which is when the
    // hint changes.
    knifeIn(thugAt(0, 1), eMuscleGroup::Spine);
    EXPECT_TRUE(isSaid("Aim for their heads"));
    knifeIn(thugAt(0, 0), eMuscleGroup::Head);
    knifeIn(thugAt(0, 1), eMuscleGroup::Head);
    EXPECT_FALSE(isSaid("Aim for their heads")) << "on the walk to the next fight";
    ASSERT_TRUE(m_Game.RunUntil([] { return fight().StateProgression() == eProgress::Fight; }, 8));
    EXPECT_TRUE(isSaid("Tap a thug to throw")) << "afresh at the next fight";
}

/// The level listens ahead of the path, so on the last kill the path finds no point to wake.
TEST_F(Dream, TheLastKillOfTheLastFightWinsAtOnceAndTheWayOutOpens) {
    playTo(3);
    // The scripted player's last tap may already have felled one of the three, so the dead are
    // skipped.
    for (int i = 0; i < 3; ++i)
        if (!thugAt(3, i).IsDie()) knifeIn(thugAt(3, i), eMuscleGroup::Head);
    EXPECT_EQ(fight().StateProgression(), eProgress::Completed);
    EXPECT_EQ(path().CurrentPath(), nullptr);
    EXPECT_TRUE(fight().Player()->Object().IsActiveInHierarchy());

    const auto& level = *Scene::Find<Day05HitMaster>();
    ASSERT_TRUE(m_Game.RunUntil([&] { return level.m_ExitData.Door->IsOpen(); }, 2));
    // Together with the last wait this brackets the win: it must come more than 1.1 s after the
    // door is seen open and within about 1.4 s.
    m_Game.Run(1.1f);
    EXPECT_NE(level.State(), MiniGameBase::eState::Completed);
    ASSERT_TRUE(m_Game.RunUntil([&] { return level.State() == MiniGameBase::eState::Completed; }, 0.3f));
}

TEST_F(Dream, ARetryResumesAtTheLastFightReachedWithThePointsBeforeItHidden) {
    struct Case {
        eCheckPoint CheckPoint;
        int Point;
        eProgress Step;
    };
    // Check points and path points are numbered apart: the second check point belongs to point 2,
    // because point 1 holds no fight. The first one brings the tutorial back, the others start in
    // the fight.
    for (const Case& each : {Case{eCheckPoint::CheckPoint_01, 0, eProgress::Tutorial},
                             Case{eCheckPoint::CheckPoint_02, 2, eProgress::Fight},
                             Case{eCheckPoint::CheckPoint_03, 3, eProgress::Fight}}) {
        SCOPED_TRACE(int(each.CheckPoint));
        // Set by hand before the fail, in place of playing that far; the retry starts from
        // whatever it holds.
        MiniGameBase::s_LastCheckPoint = each.CheckPoint;
        failAndRetry();
        EXPECT_EQ(fight().StateProgression(), each.Step);
        EXPECT_EQ(path().CurrentIndex(), each.Point);
        EXPECT_LT(Distance(rig().Position(), pointAt(each.Point).Object().Position()), 0.01f);
        // For point 0 the loop has nothing to check.
        for (int i = 0; i < each.Point; ++i) EXPECT_FALSE(pointAt(i).Object().IsActiveSelf()) << i;
        EXPECT_TRUE(pointAt(each.Point).Object().IsActiveSelf());
        EXPECT_EQ(Visible("InfoPanel"), each.Step == eProgress::Tutorial);
    }
}

} // namespace
} // namespace Cellblock
