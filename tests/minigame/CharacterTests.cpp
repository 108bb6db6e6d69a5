/*
 * Drives the player and other people through scripted walks, joystick input, navigation, outfits,
 * ragdolls, layer weights and hand goals, then compares the result with figures worked out from
 * speeds and durations. Most tests about the player build him with the fixture and act on his
 * mover, skin or animator directly. Time moves only when the harness is told to run or step, which
 * lets the tests look at a blend or a walk halfway. Several repeat an action while the previous
 * one is still going on, to show that the new one replaces it.
 */
#include "content/kit/People.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Ragdoll.h"
#include "engine/platform/Preferences.h"
#include "framework/config/MusclePropData.h"
#include "framework/services/InputManager.h"
#include "minigame/EmptyStage.h"
#include "minigame/characters/AnimatorIK.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterFollowToPlayer.h"
#include "minigame/characters/SkinBase.h"
#include "support/Finger.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

// Holds the player for the tests that need one. buildWithPlayer fills the two references, and
// root, position and facing go through them, so these may be used only after it; tests that call
// build directly leave the references empty. Its fixed speeds are what the expected times and
// angles in the tests rest on.
class Characters : public EmptyStage {
protected:
    /// The player stands at the origin, facing +z, and walks 2 metres and 225 degrees a second.
    void buildWithPlayer(const BuildFunction& i_More = [](SceneObject&) {}) {
        // The settings are given before the scene is built, so that the player's components start
        // with them.
        m_Game.Configure(R"({"Settings": {"Movement": {"Velocity": 2, "RotationVelocity": 225}}})");
        build([&](SceneObject& i_Root) {
            const auto player = AddPlayer(i_Root, {});
            // Both references are set before i_More runs, because the lambdas of some tests
            // already use m_Player, for instance as the target of a follower.
            m_Player = player.Character;
            m_Mover = player.Mover;
            i_More(i_Root);
        });
    }

    // Points and paths added here after build become siblings of the player and share his space.
    SceneObject& root() const { return *m_Player->Object().Parent(); }
    Vec3 position() const { return m_Player->Object().Position(); }
    Vec3 facing() const { return m_Player->Object().Forward(); }

    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_Mover;
};

TEST_F(Characters, AScriptedWalkSkipsTinyLegsTurnsOnTheWayAndEndsFacingAsTheLastPoint) {
    buildWithPlayer();
    float arrival = 0;
    const float start = Time::Now();
    // The first leg takes 1 s for 2 m. The next is 5 cm long and must cost no time or turn of its
    // own. The last, from 0.05 to 2.05, takes another second, and the closing turn from +x to +z
    // is 90 degrees at 225 a second, 0.4 s. The callback is due after that turn, at 2.4 s.
    m_Mover->StartMove(AddPath(root(), "Path", {{0, 0, -2}, {0.05f, 0, -2}, {2.05f, 0, -2}}, 0), true,
                       [&] { arrival = Time::Now() - start; });
    EXPECT_TRUE(m_Player->Animator().GetBool("Walk"));

    // Turning round by 180 degrees takes 0.8 s at 225 a second. He already faces back at 0.85 s,
    // before the first leg ends, so he turns while walking.
    m_Game.Run(0.85f);
    EXPECT_THAT(facing(), IsWithin(0.01f, -k_Forward));
    m_Game.Run(2);
    EXPECT_NEAR(arrival, 1 + 1 + 0.4f, 0.02f);
    EXPECT_THAT(position(), IsWithin(0.001f, Vec3(2.05f, 0, -2)));
    EXPECT_THAT(facing(), IsWithin(0.01f, k_Forward));
    EXPECT_FALSE(m_Player->Animator().GetBool("Walk"));
}

TEST_F(Characters, TheLastTurnOfAWalkDoesNotUndoWhatItsCallbackDoes) {
    buildWithPlayer();
    // The path's end asks for a yaw of 90, while the callback sets 180. If the walk wrote its
    // rotation once more after calling back, the player would end up facing +x.
    m_Mover->StartMove(AddPath(root(), "Path", {{0.5f, 0, 0}}, 90), true,
                       [&] { m_Player->Object().SetRotation(Euler(0, 180, 0)); });
    m_Game.Run(1);
    EXPECT_THAT(facing(), IsWithin(0.01f, -k_Forward));
}

TEST_F(Characters, ANewWalkDropsTheOldCallbackAndTakesTheFirstOfTheNearestPaths) {
    buildWithPlayer();
    std::vector<std::string> arrivals;
    m_Mover->StartMove(AddPoint(root(), "Old", {0, 0, 1}), true, [&] { arrivals.push_back("old"); });
    // Far begins 5 m away and ends at 0.5 m, so it would win if its last point were measured; it
    // is the first that counts. Left and Right are both 2 m away, and the tie goes to the one
    // listed earlier.
    m_Mover->StartCloseMove({AddPath(root(), "Far", {{5, 0, 0}, {0, 0, 0.5f}}), AddPoint(root(), "Left", {-2, 0, 0}),
                             AddPoint(root(), "Right", {2, 0, 0})},
                            false, [&] { arrivals.push_back("new"); });
    m_Game.Run(2);
    EXPECT_THAT(arrivals, testing::ElementsAre("new"));
    EXPECT_THAT(position(), IsWithin(0.001f, Vec3(-2, 0, 0)));
}

TEST_F(Characters, WithTheOldJoystickThePlayerRunsAheadAndTurnsAtALimitedSpeed) {
    buildWithPlayer();
    // The joystick's static listeners are raised directly, so this test needs no finger and no
    // button in the scene.
    ButtonJoystickBase::TapDownListeners.Raise({});
    EXPECT_FALSE(m_Player->IsWalk()) << "control is off";

    m_Mover->SetInputWorks(true);
    ButtonJoystickBase::TapDownListeners.Raise({});
    // A deflection this small keeps the player walking but gives no new direction. He goes
    // straight on and covers 2 m in the second.
    ButtonJoystickBase::DragListeners.Raise({0.029f, 0}, 1, {});
    m_Game.Run(1);
    EXPECT_THAT(position(), IsWithin(0.05f, Vec3(0, 0, 2)));

    ButtonJoystickBase::DragListeners.Raise({1, 0}, 1, {});
    // A turn to the right is 90 degrees, of which 0.2 s at 225 degrees a second allow 45.
    m_Game.Run(0.2f);
    EXPECT_NEAR(m_Player->Object().EulerAngles().y, 45, 4);

    m_Mover->SetIsRunAnimation(true);
    EXPECT_TRUE(m_Player->Animator().GetBool("IsRun"));
    EXPECT_FALSE(m_Player->Animator().GetBool("Walk"));

    ButtonJoystickBase::TapUpListeners.Raise();
    const Vec3 stop = position();
    m_Game.Run(0.5f);
    // The comparison is exact: letting go must stop him in the same frame, with no gliding.
    EXPECT_EQ(position(), stop);
}

TEST_F(Characters, WithTheNewJoystickThePaceFollowsTheDeflection) {
    // buildWithPlayer configures once more with the movement settings. The test needs both sets to
    // take effect, the joystick's radius and thresholds as well as the velocity of 2.
    m_Game.Configure(
        R"({"Input": {"JoystickType": "New", "NewJoystick": {"Radius": 100, "Threshold": 0, "StandThreshold": 0.3}}})");
    buildWithPlayer();
    Finger& finger = m_Game.Touch();
    const Vec2 origin = ScreenAt(0.5f, 0.4f);
    ASSERT_TRUE(m_Game.Play(finger.Press(origin)));
    InputManager::Instance().InputDown();
    m_Player->SetWalk();

    // With a radius of 100, 25 pixels are a deflection of 0.25. That is below the stand threshold
    // of 0.3, so he must neither move nor play the walk.
    ASSERT_TRUE(m_Game.Play(finger.MoveTo(origin + Vec2(25, 0))));
    m_Game.Run(0.5f);
    EXPECT_EQ(position(), Vec3(0));
    EXPECT_FALSE(m_Player->Animator().GetBool("Walk"));

    // A deflection of 0.5 gives half the velocity of 2, thus 1 m in the measured second. The
    // measurement starts 0.1 s later to leave out the moment in which he sets off.
    ASSERT_TRUE(m_Game.Play(finger.MoveTo(origin + Vec2(50, 0))));
    m_Game.Run(0.1f);
    const Vec3 from = position();
    m_Game.Run(1);
    EXPECT_THAT(position() - from, IsWithin(0.05f, Vec3(1, 0, 0)));
    EXPECT_NEAR(m_Player->Animator().Speed(), 0.65f, 0.01f);
}

TEST_F(Characters, AnAgentWalksRoundAWallThenTurnsAndCallsBack) {
    Ref<NavMeshAgentMoveController> guard;
    Ref<SceneObject> post;
    build([&](SceneObject& i_Root) {
        i_Root.Add<NavMesh>();
        // The wall is 4 m wide and centred on the straight line to the post, so it reaches from x
        // = -2 to 2. A guard who walks round it has to get further than 2 m to one side.
        i_Root.AddChild("Wall", {0, 1, 2}).Add<BoxCollider>(Vec3(4, 2, 0.4f));
        guard = AddAgent(i_Root, "Guard", Outfits::k_Guard, {}).Mover;
        post = AddPoint(i_Root, "Post", {0, 0, 4}, 90);
    });
    bool hasArrived = false;
    float widest = 0;
    guard->StartMove(post, [&] { hasArrived = true; });
    // The condition is also the probe: it records the largest sideways distance on its way to
    // seeing the callback, as the final position would not show the detour.
    ASSERT_TRUE(m_Game.RunUntil([&] {
        widest = std::max(widest, std::abs(guard->Object().Position().x));
        return hasArrived;
    }));
    EXPECT_GT(widest, 2);
    EXPECT_THAT(guard->Object().Position(), IsWithin(0.1f, post->Position()));
    EXPECT_THAT(guard->Object().Forward(), IsWithin(0.02f, k_Right));
}

TEST_F(Characters, AFollowerTrailsItsTargetUntilItIsStopped) {
    Ref<CharacterFollowToPlayer> follower;
    buildWithPlayer([&](SceneObject& i_Root) {
        follower = AddPerson<CharacterFollowToPlayer>(i_Root, "Friend", Outfits::k_Rival, {0, 0, -9});
        follower->m_NavMeshAgent = AddNavAgent(*follower);
        follower->m_Target = m_Player->Object();
    });
    m_Game.Run(1);
    EXPECT_TRUE(follower->Animator().GetBool("Walk"));
    follower->StopFollow();
    const Vec3 stop = follower->Object().Position();
    // He started at z = -9, so he has come at least a metre closer. The exact comparison below
    // then shows that stopping leaves no speed in the agent.
    EXPECT_GT(stop.z, -8);
    m_Game.Run(1);
    EXPECT_EQ(follower->Object().Position(), stop);
}

TEST_F(Characters, AnOutfitOfTheSameSkinShowsAtOnceAndAnotherSkinAtTheFramesEndWithTheBuff) {
    // Stored before the player is built, so that it is there when his skins are made. Level 2
    // corresponds to the blend shape of 40 checked at the end.
    Preferences::SetInt("BuffLevel", 2);
    buildWithPlayer();
    int updates = 0;
    m_Player->OnSkinUpdated.Subscribe([&] { ++updates; });
    // This Ref shows which way the outfit was changed. It still matches after a change within the
    // same skin and turns empty once the skin's object has been destroyed.
    const Ref<SkinBase> first = m_Player->Skin();

    m_Player->CharacterBase().SetSkin(Outfits::k_PlayerGym);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(m_Player->Skin().Get(), first.Get());

    m_Player->CharacterBase().SetSkin(Outfits::k_Cook);
    EXPECT_EQ(updates, 1);
    m_Game.Step();
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(first);
    // The animator has to be bound to the new skeleton. A head outside the new skin would mean
    // that it still drives the old one.
    EXPECT_TRUE(m_Player->Animator().Bone(eBone::Head)->IsWithin(m_Player->Skin()->Object()));
    EXPECT_NEAR(m_Player->Skin()->BuffBlendShape(), 40, 0.01f);
}

TEST_F(Characters, NobodyElseWearsThePlayersOutfit) {
    Ref<CharacterWithSkin> extra;
    build([&](SceneObject& i_Root) {
        extra = AddPerson(i_Root, "Extra", Outfits::k_Boss, {});
        // The list offers nothing but the player's outfit, so no choice is left and the character
        // keeps the one he was added with.
        extra->m_SkinNames = {Outfits::k_PlayerOrange};
    });
    EXPECT_TRUE(extra->Skin()->IsHaveSkin(Outfits::k_Boss));
}

TEST_F(Characters, ABlowThrowsTheRagdollAndARevivalStandsItUpEvenWhileItIsStillFalling) {
    buildWithPlayer();
    // A reference into the present skin, which holds because the test does not change outfits. The
    // standing position is a copy taken before the blow.
    const SceneObject& head = *m_Player->Animator().Bone(eBone::Head);
    const Vec3 standing = head.Position();
    m_Player->StartRagdoll({{.Force = 150, .Time = 0.1f, .Dir = k_Right}});
    m_Game.Run(3);
    EXPECT_GT(head.Position().x, 0.5f);
    EXPECT_LT(head.Position().y, 0.6f);

    m_Player->ResetRagdoll();
    m_Game.Run(2);
    m_Player->StartRagdoll();
    // After 0.1 s the body is still falling. The revival must work from there too, bringing the
    // pin weight back to 1 and the head to within 15 cm of where it was.
    m_Game.Run(0.1f);
    m_Player->ResetRagdoll();
    m_Game.Run(2);
    EXPECT_EQ(m_Player->Skin()->Ragdoll->m_PinWeight, 1);
    EXPECT_THAT(head.Position(), IsWithin(0.15f, standing));
}

TEST_F(Characters, ANewMusclePresetReplacesTheOneThatIsStillBlending) {
    buildWithPlayer();
    SkinBase& skin = *m_Player->Skin();
    skin.SetMuscleData({.Time = 2, .m_PinWeightDefault = 0});
    m_Game.Run(0.2f);
    skin.SetMuscleData(
        {.Time = 0.2f, .m_PinWeightDefault = 0.9f, .m_MuscleDatas = {{.Group = eMuscleGroup::Arm, .PinWeight = 0.4f}}});
    // This outlasts the rest of the first preset's 2 s. If that blend were still alive, it would
    // pull the pin weights towards 0. The arms have a value of their own and the other groups take
    // the default.
    m_Game.Run(2);
    for (const Ref<Muscle>& muscle : skin.Ragdoll->Muscles())
        EXPECT_FLOAT_EQ(muscle->PinWeight, muscle->Group == eMuscleGroup::Arm ? 0.4f : 0.9f);
}

TEST_F(Characters, ALayerBlendTurnsBackFromWhereItIsAndIsImmediateWhenHidden) {
    // Layer 0 is the one the graph already has, so the added layer is number 1.
    buildWithPlayer([&](SceneObject&) { m_Player->Animator().Graph().AddLayer(0); });
    auto& setter = m_Player->Object().Require<AnimatorWeightSetter>();
    setter.SetWeight(1, 1, 1);
    m_Game.Run(0.5f);
    // The weight has reached 0.5 by now. The new blend starts there and covers half of its way to
    // 0 in 0.5 s, which gives 0.25; starting from the old goal of 1 it would be 0.5.
    setter.SetWeight(1, 0, 1);
    m_Game.Run(0.5f);
    EXPECT_NEAR(m_Player->Animator().LayerWeight(1), 0.25f, 0.03f);

    m_Player->Object().SetActive(false);
    // A hidden object gets no updates to carry a blend, so the duration of 1 s is passed over and
    // the weight is set at once.
    setter.SetWeight(1, 0.8f, 1);
    EXPECT_EQ(m_Player->Animator().LayerWeight(1), 0.8f);
}

TEST_F(Characters, AHandReachesForItsGoalLetsGoAndRemembersIt) {
    buildWithPlayer();
    auto& ik = m_Player->Object().Add<AnimatorIK>();
    const SceneObject& hand = *m_Player->Animator().Bone(eBone::LeftHand);
    SceneObject& goal = AddPoint(root(), "Handle", {-0.3f, 1.1f, 0.3f});

    ik.EnableIK(0, eIKGoal::LeftHand, goal, 0.3f, eEase::Linear);
    m_Game.Run(0.4f);
    EXPECT_THAT(hand.Position(), IsWithin(0.03f, goal.Position()));
    ik.DisableIK(0, eIKGoal::LeftHand, 0.3f, eEase::Linear);
    m_Game.Run(0.4f);
    EXPECT_GT(Distance(hand.Position(), goal.Position()), 0.2f);
    // No goal is given this time. The hand has to return to the handle from the first call, so
    // releasing it must not forget the goal.
    ik.EnableIK(0, eIKGoal::LeftHand, nullptr, 0.3f, eEase::Linear);
    m_Game.Run(0.4f);
    EXPECT_THAT(hand.Position(), IsWithin(0.03f, goal.Position()));
}

TEST_F(Characters, AnAuthoredHintBendsTheElbowAndIsLeftAloneByTheGoals) {
    buildWithPlayer();
    auto& ik = m_Player->Object().Add<AnimatorIK>();
    const SceneObject& elbow = *m_Player->Animator().Bone(eBone::LeftLowerArm);
    SceneObject& goal = AddPoint(root(), "Handle", {-0.3f, 1.1f, 0.3f});
    SceneObject& aside = AddPoint(root(), "Aside", {-1.5f, 1.2f, -0.5f});
    using enum AnimatorIK::eTypeIK;
    using enum AnimatorIK::eTypeTransform;
    // The reference is used again after EnableIK has added entries, so m_IKDatas must be a
    // container whose elements stay in place when it grows.
    AnimatorIK::IkData& hint =
        ik.m_IKDatas.emplace_back(0, eIKGoal::LeftHand, eIKHint::LeftElbow, aside, Hint, Position);

    ik.EnableIK(0, eIKGoal::LeftHand, goal, 0.3f, eEase::Linear);
    m_Game.Run(0.4f);
    EXPECT_EQ(ik.m_IKDatas.size(), 3u) << "the goal took the hint's entry";
    // Taken while the hand is on its goal but before the hint has been given its weight, so that
    // the difference is the hint's doing.
    const float bent = Distance(elbow.Position(), aside.Position());
    hint.Value = 1;
    m_Game.Run(0.1f);
    EXPECT_LT(Distance(elbow.Position(), aside.Position()), bent - 0.02f);

    // A hint is the same entry whatever goal it is asked with; a goal's entry differs by its kind of transform.
    EXPECT_TRUE(hint.IsEquals(0, eIKGoal::RightFoot, eIKHint::LeftElbow, Hint, Rotation));
    EXPECT_FALSE(hint.IsEquals(0, eIKGoal::LeftHand, eIKHint::RightElbow, Hint, Position));
    EXPECT_FALSE(hint.IsEquals(1, eIKGoal::LeftHand, eIKHint::LeftElbow, Hint, Position));
    const AnimatorIK::IkData& reach = ik.m_IKDatas[1];
    // The hint named in the question plays no part for an entry of the Basic kind: RightKnee
    // matches as well. Layer, goal and the kind of transform decide.
    EXPECT_TRUE(reach.IsEquals(0, eIKGoal::LeftHand, eIKHint::RightKnee, Basic, Position));
    EXPECT_FALSE(reach.IsEquals(0, eIKGoal::LeftHand, eIKHint::LeftElbow, Basic, Rotation));
    EXPECT_FALSE(reach.IsEquals(0, eIKGoal::LeftHand, eIKHint::LeftElbow, Hint, Position));
}

} // namespace
} // namespace Cellblock
