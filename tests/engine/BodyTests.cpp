/*
 * Checks rigid bodies by letting them fall, pushing them and joining them in a small scene, then
 * comparing where they end up with values worked out by hand. Most tests build on the `Crate`
 * helper, whose mass of 2 enters the expected velocities. The last one runs a scene twice and
 * compares the results exactly.
 */
#include "engine/PhysicsScene.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

class Bodies : public PhysicsScene {
protected:
    RigidBody& Crate(Vec3 i_Position, float i_Size = 0.2f) {
        return Box("Crate", i_Position, Vec3(i_Size)).Object().Add<RigidBody>(2);
    }
};

struct BumpRecorder final : Component {
    void OnCollisionEnter(const Collision& i_Collision) override { m_Bumps.push_back(i_Collision); }
    std::vector<Collision> m_Bumps;
};

TEST_F(Bodies, ATinyOneLandsReportsItSleepsAndFallsAgainWhenItsShelfGoes) {
    BoxCollider& shelf = Box("Shelf", {0, 0.95f, 0}, {1, 0.1f, 1});
    RigidBody& coin = Crate({0, 1.3f, 0}, 0.03f);
    const auto& recorder = coin.Object().Add<BumpRecorder>();
    ASSERT_TRUE(m_Game.RunUntil([&] { return coin.IsSleeping(); }, 4));
    // The shelf's top is at 0.95 + 0.05 = 1 and the coin's half size is 0.015, so it rests at
    // 1.015.
    EXPECT_NEAR(coin.Object().Position().y, 1.015f, 0.003f);
    ASSERT_FALSE(recorder.m_Bumps.empty());
    EXPECT_EQ(recorder.m_Bumps[0].Other, &shelf);
    EXPECT_TRUE(IsNear(recorder.m_Bumps[0].Normal, k_Up, 0.01f));

    // The coin is asleep by now and has to be woken by the loss of its support, or it would hang
    // in the air.
    shelf.SetEnabled(false);
    m_Game.Run(1.5f);
    EXPECT_NEAR(coin.Object().Position().y, 0.015f, 0.003f);
}

TEST_F(Bodies, AKinematicOneIsReleasedAndStruckInOneFrameAndDrawnSmoothly) {
    RigidBody& ball = Crate({0, 1, 0});
    ball.SetUseGravity(false);
    ball.SetKinematic(true);
    // A kinematic body must drop this push and not save it up, or the release below would add 25
    // along x.
    ball.AddForce({50, 0, 0}, eForceMode::Impulse);
    m_Game.Step(5);
    ball.Object().SetPosition({0, 2, 0});
    ball.SetKinematic(false);
    ball.AddForce({0, 0, 6}, eForceMode::Impulse);
    // An impulse of 6 on a mass of 2 gives 3, and the velocity shows it at once, without a step in
    // between.
    EXPECT_TRUE(IsNear(ball.Velocity(), {0, 0, 3}, 1e-4f));

    m_Game.Step(3);
    m_Level.SetPosition({5, 0, 0}); // a loose body does not ride along with its parent
    m_Game.Step();
    for (int i = 0; i < 10; ++i) {
        const Vec3 before = ball.Object().Position();
        // Frames this short can pass without a physics step, yet the drawn position must advance
        // by 3 / 144, about 0.021, in each.
        m_Game.StepBy(1 / 144.f);
        EXPECT_TRUE(IsNear(ball.Object().Position(), {0, 2, before.z + 3 / 144.f}, 1e-3f));
    }
    ball.Object().SetPosition({7, 7, 7});
    EXPECT_TRUE(IsNear(ball.Position(), {7, 7, 7}, 1e-4f));
}

TEST_F(Bodies, TakeEachKindOfPushWithinTheirConstraints) {
    RigidBody& crate = Crate({0, 5, 0});
    crate.SetConstraints({.Position{false, true, false}, .Rotation{true, false, false}});
    crate.AddForce({100, 0, 0});
    crate.AddExplosionForce(8, {0, 5, -1}, 4, 0, eForceMode::Impulse);
    crate.AddTorque({1, 1, 0}, eForceMode::VelocityChange);
    m_Game.Run(0.2f);
    // The force gives 100 / 2 over one step of 0.02 seconds, which is 1 along x. The explosion is
    // 1 away within a radius of 4, so three quarters of its 8 remain, and 6 / 2 is 3 along z. The
    // frozen y keeps gravity out.
    EXPECT_TRUE(IsNear(crate.Velocity(), {1, 0, 3}, 0.01f)) << "a force lasts one step";
    EXPECT_TRUE(IsNear(crate.AngularVelocity(), {0, 1, 0}, 0.02f));

    crate.SetConstraints({});
    crate.SetDrag(5, 0);
    m_Game.Run(1);
    // Drag of 5 balances gravity at 9.81 / 5, about 1.96, and one second is enough for the earlier
    // sideways speed to die away.
    EXPECT_TRUE(IsNear(crate.Velocity(), {0, -9.81f / 5, 0}, 0.15f));
}

TEST_F(Bodies, AQuickOneDoesNotPassThroughAThinWall) {
    Box("Wall", {0, 2, 3}, {4, 4, 0.05f});
    RigidBody& knife = Crate({0, 2, 0}, 0.05f);
    // At 40 a second the knife covers 0.8 in a step of 0.02 seconds, sixteen times the wall's
    // thickness, so checking only the end of each step would miss it.
    knife.SetVelocity({0, 0, 40});
    m_Game.Run(1);
    EXPECT_LT(knife.Position().z, 3);
}

TEST_F(Bodies, AFigureShovesASleepingOneButNotWhatItHolds) {
    RigidBody& crate = Crate({0, 0.4f, 1}, 0.8f);
    auto& figure = m_Level.AddChild("Figure").Add<CapsuleMover>();
    RigidBody& held = Crate({0, 1.2f, -0.2f});
    held.SetUseGravity(false);
    held.Object().SetParent(&figure.Object());
    // Waits for sleep so that the shove also has to wake the crate.
    ASSERT_TRUE(m_Game.RunUntil([&] { return crate.IsSleeping(); }));
    for (int i = 0; i < 60; ++i) {
        figure.Move({0, -0.1f, 0.02f});
        m_Game.Step();
    }
    // The figure walks 60 times 0.02, or 1.2, and pushes the crate ahead of it. The held body is
    // the figure's child, yet it is neither shoved nor carried along.
    EXPECT_GT(crate.Position().z, 1.7f);
    EXPECT_TRUE(IsNear(held.Position(), {0, 1.2f, -0.2f}, 1e-3f));
}

TEST_F(Bodies, AHingeHoldsItsAnchorStopsAtItsLimitAndLetsGoWithItsPost) {
    for (int axis : {0, 2}) {
        RigidBody& post = Crate({0, 3, 0});
        post.SetKinematic(true);
        const Vec3 arm = axis == 0 ? k_Forward : -k_Right; // gravity turns it the positive way
        RigidBody& flap = Box("Flap", Vec3(0, 3, 0) + arm, {2, 0.1f, 2}).Object().Add<RigidBody>();
        JointLimits limits;
        limits.Min[axis] = -5;
        limits.Max[axis] = 30;
        flap.Object().Add<Joint>(post, -arm).SetLimits(limits);
        m_Game.Run(2);
        // The flap's centre is 1 from the hinge, so at the limit of 30 degrees it hangs 0.5 lower
        // and 0.866 out.
        EXPECT_TRUE(IsNear(flap.Position(), Vec3(0, 2.5f, 0) + arm * 0.866f, 0.05f)) << axis;

        // The joint must go with the post, which lets the flap fall well below where the limit
        // held it.
        post.Object().Destroy();
        m_Game.Run(2);
        EXPECT_LT(flap.Position().y, 1.5f);
        flap.Object().DestroyNow();
    }
}

TEST(BodyDeterminism, AHeapFallsTheSameWayEveryTime) {
    const auto dropHeap = [] {
        Harness game;
        SceneObject& level = Scene::Create("Level");
        level.Add<BoxCollider>(Vec3(9, 1, 9));
        for (int i = 0; i < 30; ++i) {
            // Three close columns with a different turn for each crate make them collide and
            // tumble: crate 4 starts at x 0.1 and height 2.6, turned by 68 about each axis.
            SceneObject& crate =
                level.AddChild("Crate", {float(i % 3) * 0.1f, 1 + float(i) * 0.4f, 0}, Vec3(float(i * 17)));
            crate.Add<BoxCollider>(Vec3(0.25f));
            crate.Add<RigidBody>();
        }
        game.Run(3);
        std::vector<Vec3> positions;
        for (const SceneObject* crate : level.Children()) positions.push_back(crate->Position());
        return positions;
    };
    const auto first = dropHeap();
    std::vector<std::string> clutter; // so that the second run lies elsewhere in memory
    for (size_t i = 0; i < 500; ++i) clutter.emplace_back(i * 7 % 900, ' ');
    // Compared without a tolerance, since the slightest difference in the order of contacts would
    // grow as the heap tumbles.
    EXPECT_TRUE(dropHeap() == first);
}

} // namespace
} // namespace Engine
