/*
 * Builds the office wing's corridor, with three side doors in the north wall, a wider outer door
 * to the east and a yard beyond. BuildOfficeCorridor fills one Model through walls, furnish and
 * grounds, builds it into a scene object and then hangs the doors under that object. The side
 * doors' x positions drive the wall openings, signs, dark rooms and door leaves alike, while the
 * furniture is placed by hand between them.
 */
#include "content/sets/OfficeCorridor.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_North = OfficeCorridor::k_Floor.Max.y, k_South = OfficeCorridor::k_Floor.Min.y;
constexpr float k_West = OfficeCorridor::k_Floor.Min.x, k_East = OfficeCorridor::k_Floor.Max.x;
constexpr float k_Thickness = WallStyle{}.Thickness, k_DoorWidth = 1.4f, k_OuterWidth = 1.8f; // metres
constexpr WallStyle k_Walls{
    .Height = 4.2f, .Upper = Color::Hex(0xe7dcc6), .Lower = Color::Hex(0x8a6a4f), .Trim = k_WoodDark};
// Matched by index to k_SideDoors, for the signs and for the door objects' names, such as
// "DoorMAIL". A fourth door without a name here would read past the end.
constexpr const char* k_DoorNames[] = {"MAIL", "OFFICE", "STAFF"};

void walls(const Model& i_Set) {
    Floor(i_Set, OfficeCorridor::k_Floor, {Color::Hex(0xb9c7d6), Color::Hex(0xaebdce), 0.8f});
    // The north wall, with a doorway for each side door.
    float from = k_West - k_Thickness;
    // Builds the wall from west to east, with from marking where the last opening ended. Doors at
    // 2.2, 6.6 and 11 leave openings at 1.5 to 2.9, 5.9 to 7.3 and 10.3 to 11.7. The positions
    // must therefore ascend, at least a door's width apart.
    for (const float x : OfficeCorridor::k_SideDoors) {
        Wall(i_Set, {from, k_North}, {x - k_DoorWidth / 2, k_North}, k_Walls);
        // Closes the wall above the opening, from y = 2.7 to 4.2. The top has to equal the height
        // in k_Walls, which this box does not read.
        i_Set.Box({x, 3.45f, k_North + k_Thickness / 2}, {k_DoorWidth, 1.5f, k_Thickness}, k_Walls.Upper).Round(0);
        from = x + k_DoorWidth / 2;
    }
    Wall(i_Set, {from, k_North}, {k_East + k_Thickness, k_North}, k_Walls);
    Wall(i_Set, {k_West, k_South}, {k_West, k_North}, k_Walls);
    // The opening falls in the middle of the wall, z = (0 + 3) / 2 = 1.5, which is why
    // k_OuterDoorZ must stay at half the floor's depth.
    Doorway(i_Set, {k_East, k_North}, {k_East, k_South}, k_OuterWidth, k_Walls);
    Wall(i_Set, {k_East + k_Thickness, k_South}, {k_West - k_Thickness, k_South}, {.Height = 0.9f});
    for (int i = 0; const float x : OfficeCorridor::k_SideDoors)
        Props::Sign(i_Set.At({x, 2.6f, k_North}), k_DoorNames[i++], k_GuardDark, 0.18f);
    Props::Sign(i_Set.At({k_East, 2.75f, OfficeCorridor::k_OuterDoorZ}, 90), "WAY OUT", k_Go, 0.2f);
    // Runs 0.9 m to either side of the door's middle, so its length equals k_OuterWidth.
    HazardStripe(i_Set, {k_East - 0.25f, OfficeCorridor::k_OuterDoorZ + 0.9f},
                 {k_East - 0.25f, OfficeCorridor::k_OuterDoorZ - 0.9f});
    // Dark rooms behind the side doors, for when they open.
    for (const float x : OfficeCorridor::k_SideDoors)
        Floor(i_Set, {{x - 1.2f, k_North + k_Thickness}, {x + 1.2f, k_North + 2.4f}}, k_CorridorFloor);
}

void furnish(const Model& i_Set) {
    // Gives a place on the north wall's face. Things put along this wall have to keep clear of the
    // three door openings.
    const auto onWall = [&](float i_X, float i_Y = 0) { return i_Set.At({i_X, i_Y, k_North}); };
    Props::NoticeBoard(onWall(4.4f, 1.75f));
    Props::Clock(onWall(8.8f, 2.5f));
    Props::Poster(onWall(9.7f, 1.8f), "☕", "BREAK ROOM", k_Sky);
    Props::SecurityCamera(onWall(13.4f, 3.1f));
    Props::FireExtinguisher(onWall(12.6f, 1.1f));
    for (const float x : {4.4f, 8.8f, 13.f}) Props::WallLamp(onWall(x, 3.1f));
    // Centred on half of the corridor's 15 m, so that the pipe spans it from end to end.
    Props::WallPipe(onWall(7.5f, 3.8f), k_East - k_West, k_Steel);
    Props::Bench(i_Set.At({4.4f, 0, k_North - 0.35f}, 180), 1.6f, k_Wood);
    Props::WaterCooler(i_Set.At({5.5f, 0, k_North - 0.35f}, 180));
    Props::PottedPlant(i_Set.At({7.8f, 0, k_North - 0.4f}));
    Props::Bench(i_Set.At({9, 0, k_North - 0.35f}, 180), 1.4f, k_GuardDark);
    Props::Radiator(onWall(12.4f), 1);
    Props::WetFloorSign(i_Set.At({10.4f, 0, 0.7f}, 30));
    Props::Bin(i_Set.At({0.5f, 0, k_North - 0.4f}));
    Props::LaundryCart(i_Set.At({0.9f, 0, 0.6f}, 90));
    Props::Vent(i_Set.At({k_West, 3.2f, 1.5f}, -90));
}

/// The sunlit yard beyond the outer door, and grass all round.
void grounds(const Model& i_Set) {
    constexpr float k_Far = 120; // metres
    const float north = k_North + k_Thickness, south = k_South - k_Thickness, east = k_East + k_Thickness;
    DistantGround(i_Set, {{-k_Far, -k_Far}, {k_Far, south}}, k_Grass);
    DistantGround(i_Set, {{-k_Far, north}, {k_Far, k_Far}}, k_Concrete);
    DistantGround(i_Set, {{-k_Far, south}, {k_West - k_Thickness, north}}, k_Concrete);
    // The yard reaches 8 m out from the wall, which takes in k_Outside at x = 17.5.
    Ground(i_Set, {{east, south}, {east + 8, north}}, k_Sand);
    DistantGround(i_Set, {{east + 8, south}, {k_Far, north}}, k_Grass);
    const Model outside = i_Set.Shadowless();
    Props::Tree(outside.At({east + 5, 0, south - 2.5f}));
    Props::LampPost(outside.At({east + 3, 0, north + 0.8f}));
    Props::Bush(outside.At({east + 1.5f, 0, south - 0.8f}));
    Props::Watchtower(outside.At({east + 9, 0, north + 6}));
    // Stands half a metre inside the yard's far edge, with the watchtower 1.5 m behind it.
    Fence(outside, {east + 7.5f, south - 6}, {east + 7.5f, north + 12}, 3.2f);
    for (int i = 0; i < 6; ++i) Props::Bush(outside.At({1 + 2.2f * float(i), 0, south - 0.8f}, 50.f * float(i)));
}

} // namespace

OfficeCorridor BuildOfficeCorridor(SceneObject& i_Parent) {
    const Model set;
    walls(set);
    furnish(set);
    grounds(set);
    SceneObject& root = set.Build(i_Parent, "OfficeCorridor");
    // Pointers, since a vector cannot hold references. They keep the order of k_SideDoors, so the
    // same index finds a door's position, name and animator.
    std::vector<Animator*> doors;
    for (int i = 0; const float x : OfficeCorridor::k_SideDoors)
        doors.push_back(
            &AddSwingDoor(root, std::string("Door") + k_DoorNames[i++], {x, 0, k_North + k_Thickness / 2}, 180));
    // The leaf gets the wider opening's width explicitly; the side doors above rely on the
    // default.
    Animator& outer = AddSwingDoor(root, "OuterDoor", {k_East + k_Thickness / 2, 0, OfficeCorridor::k_OuterDoorZ}, 90,
                                   {.Width = k_OuterWidth});
    return {.Root = root, .SideDoors = std::move(doors), .OuterDoor = outer};
}

} // namespace Cellblock
