/*
 * Checks rotations, number helpers, integer draws and reparenting against worked results. The
 * first three tests call free functions or a seeded generator; the last needs a live Harness,
 * because scene objects are made through it. Rotations are compared by angle or by distance, since
 * several angle triples can describe one rotation.
 */
#include "engine/core/Curve.h"
#include "support/Harness.h"

#include <set>

namespace Engine {
namespace {

TEST(Space, RotationsFollowTheAxesAndReadBack) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * k_Forward, k_Right), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * k_Forward, -k_Up), 1e-5f);
    // Angles read back within one positive turn: -20 becomes 340 and -100 becomes 260.
    EXPECT_LT(Distance(ToEuler(Euler(-20, -100, 35)), Vec3(340, 260, 35)), 1e-3f);
    for (const Vec3& angles : {Vec3(90, 30, 10), Vec3(-90, 200, 50), Vec3(120, 10, 300), Vec3(0, 360, 0)}) {
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.05f) << angles.x;
    }
    for (const Vec3& direction : {Vec3(1, 2, -3), k_Up, -k_Up, -k_Forward}) {
        EXPECT_LT(Distance(LookRotation(direction) * k_Forward, Normalized(direction)), 1e-5f);
    }
    // A zero vector has no direction, so the result is the default rotation.
    EXPECT_EQ(LookRotation({}), Quat());
}

TEST(Space, NumbersRoundAndInterpolateAsTheRulesExpect) {
    // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // (2.5 - 10) / (0 - 10) is 0.75; equal ends, as on the next line, give 0 instead of a division
    // by zero.
    EXPECT_EQ(InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(InverseLerp(3, 3, 9), 0);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 5), 0.7f);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {1, 2}, {3, 0}}).Evaluate(1.5f), 1.5f);
}

TEST(Space, IntegerDrawsExcludeTheUpperEnd) {
    RandomGenerator random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(0, 0), 0);
}

TEST(Space, ReparentingKeepsTheWorldPoseEvenNearAScaleOfZero) {
    const Harness app;
    SceneObject& parent = Scene::Create("Top").AddChild("Parent", {1, 2, 3}, {10, 70, 0});
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = Scene::Create("Other").AddChild("Child", {4, 5, 6}, {0, 45, 0});
    // SetParent without a second argument keeps the world pose, so the parent's scale of 2 is
    // cancelled in the child.
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.Position(), Vec3(4, 5, 6)), 1e-4f);
    EXPECT_LT(Angle(child.Rotation(), Euler(0, 45, 0)), 0.01f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.Parent()->SetPosition({0, 1, 0});
    EXPECT_NEAR(child.Position().y, 6, 1e-4f);

    // A scale of 0 on x cannot be inverted; the position need not be reached, but it must stay a
    // number.
    parent.SetLocalScale({0, 1, 1});
    child.SetPosition({7, 7, 7});
    EXPECT_FALSE(std::isnan(Length(child.Position())));
}

} // namespace
} // namespace Engine
