#include "content/kit/Model.h"
#include "content/kit/Signals.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

// A wall across a walled cone, at the height of its eyes, cuts it short, as it is drawn and as a trigger: what stands
// behind the wall is out of it, what stands before it is in it, and with the wall gone it reaches as far as it did.
TEST(Signals, AWalledSightConeEndsAtTheWallInItsWayAtTheHeightOfItsEyes) {
    Harness game;
    SceneObject& root = Scene::Create("Root");
    const Model set;
    set.Box({0, 0.5f, 2}, {1.2f, 1, 0.2f}, Palette::k_Wood).Solid(); // in the way of the middle of the fan only
    SceneObject& wall = set.Build(root, "Wall");
    MeshRenderer& fan = AddWalledSightCone(root, 4, 60, Palette::k_Danger, 0.6f);
    const auto isInCone = [&](Vec3 i_Place) {
        for (const Ref<Collider>& collider : Physics::OverlapSphere(i_Place + k_Up, 0.2f))
            if (&collider->Object() == &fan.Object()) return true;
        return false;
    };
    const auto farthest = [&] {
        float reach = 0;
        for (const Vertex& vertex : fan.SharedMesh()->Vertices())
            if (std::abs(vertex.Position.x) < 0.1f) reach = std::max(reach, vertex.Position.z);
        return reach;
    };
    game.Step();

    EXPECT_FALSE(isInCone({0, 0, 3})) << "behind the wall";
    EXPECT_TRUE(isInCone({0, 0, 1.2f})) << "before it";
    EXPECT_TRUE(isInCone({1.3f, 0, 3})) << "beside it, where nothing is in the way";
    EXPECT_NEAR(farthest(), 1.9f, 0.1f) << "drawn up to the wall";

    wall.SetActive(false);
    game.Step();
    EXPECT_TRUE(isInCone({0, 0, 3}));
    EXPECT_NEAR(farthest(), 4, 0.01f);
}

} // namespace
} // namespace Cellblock
