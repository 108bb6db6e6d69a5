#include "content/kit/Model.h"
#include "content/sets/Cell.h"
#include "content/sets/CellBlock.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

bool canWalk(NavMesh& io_Floor, Vec3 i_From, Vec3 i_To) {
    const std::vector<Vec3> way = io_Floor.FindPath(i_From, i_To);
    return !way.empty() && Distance(way.back(), i_To) < 0.1f;
}

TEST(Models, ASolidShapesColliderFollowsItsFrameAndItsTurn) {
    Harness game;
    const Model model;
    const Model frame = model.At({10, 0, 0}, 90, 2);
    frame.Box({0, 0, 1}, {4, 1, 1}, Palette::k_Wood).Solid();
    frame.Box({0, 5, 0}, {4, 1, 0.2f}, Palette::k_Wood).Turn({0, 45, 0}).Solid();
    model.Build(Scene::Create("Root"), "Beams");
    const auto reach = [](Vec3 i_From) { return Physics::Raycast({i_From, k_Right}).value().Point.x; };
    EXPECT_NEAR(reach({0, 0, 3.9f}), 11, 0.02f);
    EXPECT_NEAR(reach({0, 10, 0}), 10 - 0.2f * std::sqrt(2.f), 0.02f);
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
    floor.Invalidate();
    EXPECT_TRUE(canWalk(floor, Cell::k_Middle, Cell::k_Outside));
}

TEST(Sets, EveryNamedPlaceOfTheCellBlockCanBeWalkedToAndNothingBeyondIt) {
    Harness game;
    SceneObject& root = Scene::Create("Level");
    const CellBlock block = BuildCellBlock(root);
    auto& floor = root.Add<NavMesh>();
    for (const Vec3& place : {CellBlock::k_OutsideCell, CellBlock::k_AtPhone, CellBlock::k_Turn,
                              CellBlock::k_UnderCamera, CellBlock::k_SmokingSpot, CellBlock::k_AtExit})
        EXPECT_TRUE(canWalk(floor, CellBlock::k_InCell, place)) << place.x << ", " << place.z;
    for (const Vec3& place :
         {CellBlock::k_BeyondExit, Vec3(0, 0, -10), Vec3(-8.5f, 0, 1), Vec3(3.3f, 0, 6), Vec3(-12, 0, 8)})
        EXPECT_FALSE(canWalk(floor, CellBlock::k_InCell, place)) << place.x << ", " << place.z;
    block.ExitDoor.SetLocalEuler({0, -100, 0});
    floor.Invalidate();
    EXPECT_TRUE(canWalk(floor, CellBlock::k_InCell, CellBlock::k_BeyondExit));
}

} // namespace
} // namespace Cellblock
