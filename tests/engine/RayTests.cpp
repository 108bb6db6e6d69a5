/*
 * Casts rays and spheres at colliders placed by hand and compares the hits with distances worked
 * out from their sizes. One test swaps shape after shape into the same spot, the other lines boxes
 * up along one ray.
 */
#include "engine/PhysicsScene.h"

#include "engine/physics/Physics.h"

namespace Engine {
namespace {

using Rays = PhysicsScene;

TEST_F(Rays, HitEveryKindOfShapeToTheMillimetreAndMissJustBesideIt) {
    constexpr float k_Half = 0.01f;
    // The plate faces local -z, which the turn by 90 degrees points at the ray's origin. The wedge
    // adds a tip behind it, to make a solid.
    const std::vector<Vec3> plate{{-k_Half, -1, -k_Half}, {k_Half, 0, -k_Half}, {-k_Half, 1, -k_Half}};
    std::vector<Vec3> wedge = plate;
    wedge.push_back({0, 0, k_Half});
    const std::vector<std::function<void(SceneObject&)>> shapes{
        [&](SceneObject& i_On) { i_On.Add<BoxCollider>(Vec3(2 * k_Half)).SetTrigger(); },
        [&](SceneObject& i_On) { i_On.Add<SphereCollider>(k_Half); },
        [&](SceneObject& i_On) { i_On.Add<CapsuleCollider>(k_Half, 1); },
        [&](SceneObject& i_On) { i_On.Add<CapsuleCollider>(k_Half, 1, Vec3(0, 0, 0.5f - k_Half), 2); },
        [&](SceneObject& i_On) { i_On.Add<MeshCollider>(wedge, true); },
        [&](SceneObject& i_On) { i_On.Add<MeshCollider>(plate, false); },
    };
    // Each shape reaches 0.01 towards the ray, doubled by the scale: 10 - 0.02 = 9.98. The lying
    // capsule is shifted by 0.49 so that its near end comes to the same place.
    for (size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        SceneObject& screw = m_Level.AddChild("Screw");
        shapes[i](screw);
        screw.SetLocalScale(Vec3(2));
        screw.SetWorldPose({{10, 5, 0}, Euler(0, 90, 0)});

        const auto hit = Physics::Raycast({{0, 5, 0}, k_Right});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Object, &screw);
        EXPECT_NEAR(hit->Distance, 9.98f, 0.0035f);
        EXPECT_TRUE(IsNear(hit->Normal, -k_Right, 0.05f));
        // The shapes reach 0.02 to the side, so this ray passes 0.005 beside them.
        EXPECT_FALSE(Physics::Raycast({{0, 5, 0.025f}, k_Right}));
        EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, k_Right}, 9.9f));
        EXPECT_FALSE(Physics::Raycast({{10, 5, 0}, k_Right})) << "from inside";
        // The next shape takes the same place, where this one would be hit as well.
        screw.DestroyNow();
    }
}

TEST_F(Rays, ComeNearestFirstAndHonourLayers) {
    // Added before the nearer box, so the order of the hits cannot come from the order of
    // creation.
    Box("Far", {0, 1, 6}, Vec3(1)).Object().SetLayer(9);
    Box("Near", {0, 1, 4}, Vec3(1));
    Box("Ignored", {0, 1, 2}, Vec3(1)).Object().SetLayer(Layers::k_IgnoreRays);
    Box("Nothing", {0, 1, 1}, Vec3(1)).Object().SetLocalScale(Vec3(0));
    const Ray ray{{0, 1, 0}, k_Forward};

    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object->Name(), "Near");
    EXPECT_EQ(Physics::Raycast(ray, 99, Layers::MaskOf(9)).value().Object->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast(ray, 0));
    EXPECT_FALSE(Physics::Raycast({ray.Origin, Vec3(0)}));

    // The box's edge is 0.3 to the side of the path. A radius of 0.5 touches it 0.4 early, at 3.5
    // - 0.4 = 3.1.
    EXPECT_NEAR(Physics::SphereCast({{0.8f, 1, 0}, k_Forward}, 0.5f, 99).value().Distance, 3.1f, 0.02f);
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 5}, 0.6f).size(), 2u);
    // The nearest edges are 0.45 across and 0.5 along, 0.67 away.
    EXPECT_EQ(Physics::OverlapSphere({0.95f, 1, 5}, 0.6f).size(), 0u) << "inside their bounds, but past the corners";
}

} // namespace
} // namespace Engine
