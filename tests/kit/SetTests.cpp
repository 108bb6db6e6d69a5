/*
 * Builds small models and whole sets into a scene and checks that what is drawn, what is solid and
 * what can be walked on agree. The model tests describe shapes, build them, and then compare
 * colliders with renderers or read the order of triangles in the built meshes. The set tests build
 * a cell or a cell block, add a NavMesh to its root, and look for paths between named places,
 * first with a door shut and then with it turned open. After a door is turned, the floor must be
 * invalidated before the next path is asked for.
 */
#include "content/kit/Model.h"
#include "content/kit/Props.h"
#include "content/sets/Cell.h"
#include "content/sets/CellBlock.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

bool canWalk(NavMesh& io_Floor, Vec3 i_From, Vec3 i_To) {
    const std::vector<Vec3> way = io_Floor.FindPath(i_From, i_To);
    // A path that ends more than 0.1 from the goal counts as no way at all. The check for an empty
    // path has to come first, as back() needs an element.
    return !way.empty() && Distance(way.back(), i_To) < 0.1f;
}

TEST(Models, ASolidShapesColliderFollowsItsFrameAndItsTurn) {
    Harness game;
    const Model model;
    const Model frame = model.At({10, 0, 0}, 90, 2);
    // The frame doubles sizes and offsets and turns z onto x, so this beam is centred at x = 12,
    // spans x from 11 to 13 and z from -4 to 4. The ray at z = 3.9 meets it just inside its end,
    // at x = 11; a collider without the turn or the scale would be missed there.
    frame.Box({0, 0, 1}, {4, 1, 1}, Palette::k_Wood).Solid();
    // The thickness of 0.2 becomes 0.4 in the frame, so the face lies 0.2 from the centre. The
    // beam's own turn of 45 degrees makes the ray cross that half at a slant, 0.2 times the root
    // of 2, and it hits at about x = 9.72.
    frame.Box({0, 5, 0}, {4, 1, 0.2f}, Palette::k_Wood).Turn({0, 45, 0}).Solid();
    model.Build(Scene::Create("Root"), "Beams");
    const auto reach = [](Vec3 i_From) { return Physics::Raycast({i_From, k_Right}).value().Point.x; };
    EXPECT_NEAR(reach({0, 0, 3.9f}), 11, 0.02f);
    EXPECT_NEAR(reach({0, 10, 0}), 10 - 0.2f * std::sqrt(2.f), 0.02f);
}

// What stands on a floor to be walked round is as solid as it is drawn, so that the player neither walks into its
// legs nor stops short of them.
TEST(Models, APropOnTheFloorIsSolidOverAllItsFootprint) {
    Harness game;
    const std::pair<const char*, void (*)(Model)> props[] = {{"WetFloorSign", Props::WetFloorSign},
                                                             {"MopBucket", Props::MopBucket},
                                                             {"Bin", Props::Bin},
                                                             {"TrafficCone", Props::TrafficCone},
                                                             {"Bucket", [](Model i_Model) { Props::Bucket(i_Model); }}};
    for (const auto& [name, prop] : props) {
        SCOPED_TRACE(name);
        const Model model;
        prop(model);
        SceneObject& object = model.Build(Scene::Create("Root"), name);
        // Both bounds start inside out, so the first point included sets both ends. A prop with no
        // collider keeps these huge values and fails the comparison below.
        Bounds drawn{Vec3(1e9f), Vec3(-1e9f)}, solid = drawn;
        for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
            drawn.Include(renderer->WorldBounds().Min);
            drawn.Include(renderer->WorldBounds().Max);
        }
        for (const Collider* collider : object.GetAllInChildren<Collider>()) {
            solid.Include(collider->WorldBounds().Min);
            solid.Include(collider->WorldBounds().Max);
        }
        // Only x and z are compared, the footprint; the height of a collider may differ from the
        // drawing.
        for (const int axis : {0, 2}) {
            EXPECT_NEAR(solid.Min[axis], drawn.Min[axis], 0.03f) << "axis " << axis;
            EXPECT_NEAR(solid.Max[axis], drawn.Max[axis], 0.03f) << "axis " << axis;
        }
    }
}

// A set's floor is drawn after what stands on it, so that the depth test spares the floor wherever it is hidden; glass
// keeps the order it was laid in, and what glows all over is glass of its own, which needs no light.
TEST(Models, ASetsFloorComesAfterWhatStandsOnItAndGlowingGlassIsApart) {
    Harness game;
    const Model set;
    set.Patch({3, 0, 0}, {6, 6}, Palette::k_Floor).NoShadow();
    set.Box({3, 0.5f, 0}, {1, 1, 1}, Palette::k_Wood).Round(0).NoShadow();
    set.Patch({3, 0.004f, 1}, {2, 0.1f}, Palette::k_Ink).NoShadow();
    set.Patch({3, 0.01f, 2}, {1, 1}, Palette::k_Ink.WithAlpha(0.3f)).Glow();
    set.Patch({3, 0, 2}, {1, 1}, Palette::k_Sky.WithAlpha(0.3f));
    set.Patch({3, 0.02f, 2}, {1, 1}, Palette::k_Paper.WithAlpha(0.3f));
    SceneObject& root = set.Build(Scene::Create("Level"), "Room");
    std::vector<const Mesh*> solid, glass;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
        (renderer->SharedMaterial()->IsTransparent() ? glass : solid).push_back(renderer->SharedMesh().get());
    // All opaque shapes share one mesh, while the glass makes two, one glowing and one lit.
    ASSERT_EQ(solid.size(), 1u);
    ASSERT_EQ(glass.size(), 2u);
    // Gives the highest corner of each triangle in index order, which is enough to tell the shapes
    // apart, as each was laid at its own height.
    const auto heights = [](const Mesh& i_Mesh) {
        std::vector<float> tops;
        for (size_t i = 0; i < i_Mesh.Indices().size(); i += 3)
            tops.push_back(std::max({i_Mesh.Vertices()[i_Mesh.Indices()[i]].Position.y,
                                     i_Mesh.Vertices()[i_Mesh.Indices()[i + 1]].Position.y,
                                     i_Mesh.Vertices()[i_Mesh.Indices()[i + 2]].Position.y}));
        return tops;
    };
    const std::vector<float> tops = heights(*solid[0]);
    // Twelve triangles for the unrounded box and two for each opaque patch. The floor was laid
    // first but must come after the box, with the ink line still behind the floor it lies on.
    ASSERT_EQ(tops.size(), 12u + 2 + 2);
    const auto near = [](float i_Height) { return testing::FloatNear(i_Height, 1e-5f); };
    EXPECT_EQ(std::count(tops.begin(), tops.begin() + 12, 1.f), 10); // the box, all but its bottom
    EXPECT_THAT(std::vector(tops.end() - 4, tops.end()),
                testing::ElementsAre(near(0), near(0), near(0.004f), near(0.004f)));

    // Moves the glowing mesh to the front, so that glass[0] is the glowing one and glass[1] the
    // lit one, whichever was built first.
    const auto glowing = std::ranges::partition(glass, &Mesh::IsGlowing).begin();
    ASSERT_EQ(glowing - glass.begin(), 1);
    EXPECT_THAT(heights(*glass[0]), testing::Each(near(0.01f)));
    // The lit panes overlap, so they must stay in the order they were laid: the one at 0 before
    // the one at 0.02.
    EXPECT_THAT(heights(*glass[1]), testing::ElementsAre(near(0), near(0), near(0.02f), near(0.02f)));
}

TEST(Sets, EveryNamedPlaceOfTheCellCanBeWalkedToAndItsDoorShutsItIn) {
    Harness game;
    SceneObject& root = Scene::Create("Level");
    const Cell cell = BuildCell(root);
    auto& floor = root.Add<NavMesh>();
    for (const Vec3& place : {Cell::k_Bedside, Cell::k_Hatch, Cell::k_SmokingCorner, Cell::k_Cabinet - k_Forward})
        EXPECT_TRUE(canWalk(floor, Cell::k_Middle, place)) << place.x << ", " << place.z;
    EXPECT_FALSE(canWalk(floor, Cell::k_Middle, Cell::k_Outside));
    cell.Door.SetLocalEuler({0, 100, 0});
    // Turning the door does not by itself renew the walkable floor; without this call the path
    // could still be judged with the door shut.
    floor.Invalidate();
    EXPECT_TRUE(canWalk(floor, Cell::k_Middle, Cell::k_Outside));
}

TEST(Sets, EveryNamedPlaceOfTheCellBlockCanBeWalkedToAndNothingBeyondIt) {
    Harness game;
    SceneObject& root = Scene::Create("Level");
    const CellBlock block = BuildCellBlock(root);
    auto& floor = root.Add<NavMesh>();
    // Every walk starts in the cell and no door has been turned yet, so the cell of this set is
    // open as built.
    for (const Vec3& place : {CellBlock::k_OutsideCell, CellBlock::k_AtPhone, CellBlock::k_Turn,
                              CellBlock::k_UnderCamera, CellBlock::k_SmokingSpot, CellBlock::k_AtExit})
        EXPECT_TRUE(canWalk(floor, CellBlock::k_InCell, place)) << place.x << ", " << place.z;
    // The place beyond the exit is refused here and reached at the end, after the exit door is
    // turned, which shows that the door alone was in the way.
    for (const Vec3& place :
         {CellBlock::k_BeyondExit, Vec3(0, 0, -10), Vec3(-8.5f, 0, 1), Vec3(3.3f, 0, 6), Vec3(-12, 0, 8)})
        EXPECT_FALSE(canWalk(floor, CellBlock::k_InCell, place)) << place.x << ", " << place.z;
    block.ExitDoor.SetLocalEuler({0, -100, 0});
    floor.Invalidate();
    EXPECT_TRUE(canWalk(floor, CellBlock::k_InCell, CellBlock::k_BeyondExit));
}

} // namespace
} // namespace Cellblock
