/*
 * Moves a capsule and navigation agents through small levels made of boxes and checks where they
 * end up. Mover calls Move directly, frame by frame, and reads the position afterwards; Agents
 * sets a destination and lets the game run until the remaining distance is zero. Both build on
 * PhysicsScene, whose level and Box helper supply the obstacles, given by centre and size.
 * Expected positions follow from the box faces and the capsule's radius of 0.3.
 */
#include "engine/PhysicsScene.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleMover.h"

namespace Engine {
namespace {

class Mover : public PhysicsScene {
protected:
    /// Walks as the player does, with a steady fall.
    Vec3 Walk(Vec3 i_From, Vec3 i_Way, int i_Frames = 60) {
        m_Mover.Object().SetPosition(i_From);
        // The way is divided over the frames but the fall is not: {3, 0, 3} in 60 frames is 0.05
        // along x and z and 0.37 down in each. The fall keeps the figure pressed to the floor,
        // which the grounded check needs.
        for (int i = 0; i < i_Frames; ++i) m_Mover.Move(i_Way / float(i_Frames) - k_Up * 0.37f);
        return m_Mover.Object().Position();
    }

    CapsuleMover& m_Mover = m_Level.AddChild("Figure").Add<CapsuleMover>();
};

TEST_F(Mover, SlidesAlongAThinWallOfPanelsAndStopsInACorner) {
    // Eleven panels side by side form one wall whose near face is at 1.01 - 0.01 = 1, so the
    // figure stops at z 0.7. The seams between them must not catch it while it slides.
    for (int x = -5; x <= 5; ++x) Box("Panel", {x, 1, 1.01f}, {1, 2, 0.02f});
    EXPECT_TRUE(IsNear(Walk({}, {3, 0, 3}), {3, 0, 0.7f}, 0.02f));
    EXPECT_TRUE(m_Mover.IsGrounded());
    // A single move of 5 would jump over a wall 0.02 thick if only the end position were tested.
    EXPECT_TRUE(IsNear(Walk({}, {0, 0, 5}, 1), {0, 0, 0.7f}, 0.02f)) << "in one long frame";
    Box("Side", {2.5f, 1, 0}, {1, 2, 4});
    // The side box begins at 2.5 - 0.5 = 2, which leaves the figure at 2 - 0.3 = 1.7.
    EXPECT_TRUE(IsNear(Walk({}, {3, 0, 3}), {1.7f, 0, 0.7f}, 0.01f));
}

TEST_F(Mover, ClimbsStepsAndRampsButNotFurniture) {
    // The step's top is at 0.15 and is climbed; the bench's is at 0.4 and blocks at its near edge,
    // 1 - 0.3 = 0.7.
    Box("Step", {0, 0.075f, 3}, {2, 0.15f, 4});
    Box("Bench", {4, 0.2f, 3}, {2, 0.4f, 4});
    Box("Ramp", {8, 0, 2}, {2, 0.001f, 8}).Object().SetEulerAngles({-20, 0, 0});
    EXPECT_TRUE(IsNear(Walk({}, {0, 0, 3}), {0, 0.15f, 3}, 0.01f));
    EXPECT_TRUE(IsNear(Walk({4, 0, 0}, {0, 0, 3}), {4, 0, 0.7f}, 0.01f));
    // The ramp turns about z 2, so at z 4 its surface is 2 * tan 20° = 0.728 high. The round end
    // of the capsule touches it off centre and rides 0.3 / cos 20° - 0.3 = 0.019 higher.
    EXPECT_TRUE(IsNear(Walk({8, 0, 0}, {0, 0, 4}), {8, 0.747f, 4}, 0.01f));
    EXPECT_TRUE(IsNear(Walk({0, -0.5f, -3}, {}), {0, 0, -3}, 0.01f)) << "put down in the floor";
}

TEST_F(Mover, IgnoresTriggersAndWhatItHoldsAndStandsStillWhileDisabled) {
    Box("Zone", {0, 1, 1}, Vec3(1)).SetTrigger();
    // The tray hangs on the mover itself and lies ahead of it, so it would block each move if
    // children counted as obstacles.
    m_Mover.Object().AddChild("Tray", {0, 1, 0.3f}).Add<BoxCollider>(Vec3(0.4f));
    EXPECT_TRUE(IsNear(Walk({}, {0, 0, 3}), {0, 0, 3}, 0.002f));
    m_Mover.SetEnabled(false);
    EXPECT_EQ(Walk({}, {0, 0, 3}), Vec3(0));
}

class Agents : public PhysicsScene {
protected:
    // Member initializers run before this body, so the guard is in the level before the mesh and
    // the wall are.
    Agents() {
        m_Level.Add<NavMesh>();
        Box("Wall", {0, 1.5f, 0}, {6, 3, 0.3f});
    }

    bool Arrives(const NavAgent& i_Agent) {
        return m_Game.RunUntil([&] { return i_Agent.RemainingDistance() == 0; }, 20);
    }

    NavAgent& m_Agent = m_Level.AddChild("Guard", {0, 0, -2}).Add<NavAgent>();
};

TEST_F(Agents, RoundAWallAndStopOnTheGoalAtAnyFrameRate) {
    Box("Platform", {0, 0.06f, 3}, {4, 0.12f, 3});
    m_Game.OnFrame.Subscribe(m_Agent, [&] {
        const Vec3 at = m_Agent.Object().Position();
        // The wall reaches 3 along x and 0.15 along z from the origin, so these limits also demand
        // some clearance from it.
        EXPECT_FALSE(std::abs(at.x) < 3.1f && std::abs(at.z) < 0.3f) << "in the wall";
        EXPECT_TRUE(std::abs(at.y) < 1e-3f || std::abs(at.y - 0.12f) < 1e-3f) << "off the floor at " << at.y;
    });
    for (const float frameTime : {1 / 144.f, 0.1f}) {
        m_Game.Options().FrameTime = frameTime;
        m_Agent.Object().SetPosition({0, 0, -2});
        m_Agent.SetDestination({0.5f, 0.12f, 2.5f});
        // The straight line is about 4.5 long and passes through the wall; a length near 8 shows
        // that the path leads round its end.
        EXPECT_NEAR(m_Agent.RemainingDistance(), 8, 0.8f);
        ASSERT_TRUE(Arrives(m_Agent));
        m_Game.Step();
        EXPECT_TRUE(IsNear(m_Agent.Object().Position(), {0.5f, 0.12f, 2.5f}, 0.03f));
        EXPECT_EQ(m_Agent.Velocity(), Vec3(0));
    }
}

TEST_F(Agents, GoAsNearAsTheyCanToAPlaceOffTheMesh) {
    Box("Safe", {8, 1.5f, 0}, {4, 3, 4});
    // The goals lie far outside the level, inside the wall and inside the box. The agent must then
    // stop at the end of its path, on the floor and not on top of the box.
    for (const auto& [goal, within] : {std::pair{Vec3(0, 0, -500), 481.f}, {{0, 0, 0}, 1.f}, {{8, 0, -1}, 4.f}}) {
        m_Agent.SetDestination(goal);
        ASSERT_TRUE(Arrives(m_Agent));
        EXPECT_TRUE(IsNear(m_Agent.Object().Position(), m_Agent.PathEnd(), 0.001f));
        EXPECT_TRUE(IsNear(m_Agent.PathEnd(), goal, within));
        EXPECT_NEAR(m_Agent.PathEnd().y, 0, 0.001f);
    }
}

TEST_F(Agents, StopResumeAdoptWritesAndRestWhileDisabled) {
    SceneObject& guard = m_Agent.Object();
    m_Agent.SetDestination({8, 0, -2});
    m_Game.Run(1);
    EXPECT_TRUE(IsNear(m_Agent.Velocity(), {3.5f, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(guard.Forward(), k_Right, 0.01f));
    m_Agent.Stop();
    // A position written while the agent is stopped must hold, even on the other side of the wall.
    // After Resume it has to walk on from there to the goal it was given before.
    guard.SetPosition({-2, 0, 2});
    m_Game.Run(1);
    EXPECT_EQ(guard.Position(), Vec3(-2, 0, 2));
    m_Agent.Resume();
    m_Game.Run(0.3f);
    EXPECT_TRUE(IsNear(guard.Position(), {-2, 0, 2}, 1));
    ASSERT_TRUE(Arrives(m_Agent));
    EXPECT_TRUE(IsNear(guard.Position(), {8, 0, -2}, 0.001f));

    m_Agent.SetEnabled(false);
    EXPECT_FALSE(m_Agent.SetDestination({}));
    m_Game.Run(1);
    EXPECT_TRUE(IsNear(guard.Position(), {8, 0, -2}, 0.001f));
}

TEST_F(Agents, PassEachOtherAndCanShareAGoal) {
    NavAgent& other = m_Level.AddChild("Other", {8, 0, -2}).Add<NavAgent>();
    m_Agent.SetDestination({8, 0, -2});
    other.SetDestination({0, 0, -2});
    float nearest = 99;
    m_Game.OnFrame.Subscribe(
        other, [&] { nearest = std::min(nearest, Distance(other.Object().Position(), m_Agent.Object().Position())); });
    ASSERT_TRUE(Arrives(m_Agent) && Arrives(other));
    EXPECT_GT(nearest, 0.45f);

    // The first agent already stands on this goal, so avoidance must not keep the second from
    // reaching it.
    other.SetDestination({8, 0, -2});
    ASSERT_TRUE(Arrives(other));
    EXPECT_TRUE(IsNear(other.Object().Position(), {8, 0, -2}, 0.001f));
}

} // namespace
} // namespace Engine
