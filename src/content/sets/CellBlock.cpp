/*
 * Builds a prison wing with a day room along its south side and a hallway of cells leading north
 * from it, and, if asked, a guard room at the hallway's end. The helpers gather the fixed scenery
 * into one Model, which is built as the root; doors, phone, security camera, camera zones and
 * inmates are then added beneath that root and returned for the level to use. Cells in both the
 * wing and the hallway come from one routine that furnishes them by number. The layout follows the
 * rectangles in CellBlock, so the parts meet only while those fit together.
 */
#include "content/sets/CellBlock.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Figure.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_CellSide = 4, k_DoorWidth = 1.4f, k_Thickness = WallStyle().Thickness; // metres
constexpr float k_West = CellBlock::k_Wing.Min.x, k_East = CellBlock::k_Wing.Max.x, k_Rail = CellBlock::k_Wing.Min.y;
constexpr float k_Half = CellBlock::k_Hallway.Max.x, k_North = CellBlock::k_Hallway.Max.y, k_South = -14;
constexpr float k_CutDown = 1.6f; // metres: the hallway's cells are cut low enough to look into
// k_OwnCell is the middle of the player's cell and k_OwnDoor the left edge of its door, which is
// centred on k_InCell.x. The two come from different constants, so moving the cell means changing
// both.
constexpr float k_OwnCell = -12.5f, k_OwnDoor = CellBlock::k_InCell.x - k_DoorWidth / 2;

/// What is in a cell whose open side runs from x = -2 to 2; each number is furnished its own way.
void furnishCell(const Model& i_Cell, int i_Number) {
    // The number must not be negative, as its remainder by 5 is used as an index here. Different
    // remainders pick the bed, blanket, corner item and tally, so that neighbouring cells don't
    // look alike.
    const Color blankets[] = {k_Danger, k_Guard, k_Leaf, k_Purple, k_Reward};
    Floor(i_Cell, {{-2, 0}, {2, k_CellSide}}, {Color::Hex(0xe2dacb), k_FloorAlt});
    Wall(i_Cell, {-2, k_CellSide}, {2, k_CellSide});

    // The product is taken before the remainder, so the tally runs from 4 to 14: cell 15 has 105 %
    // 11 = 6 and shows 10.
    Props::Tally(i_Cell.At({0.3f, 1.36f, k_CellSide}), 4 + i_Number * 7 % 11);
    Props::Toilet(i_Cell.At({1.25f, 0, 3.55f}));
    const Model bed = i_Cell.At({-1.25f, 0, 2.8f});
    // Numbers divisible by 3 get a bunk, whose second blanket is the next colour in the list and
    // so always differs from the first. Cell 15 gets k_Danger and k_Guard.
    i_Number % 3 ? Props::Bed(bed, blankets[i_Number % 5])
                 : Props::Bunk(bed, blankets[i_Number % 5], blankets[(i_Number + 1) % 5]);
    const Model corner = i_Cell.At({1.45f, 0, 1.5f}, 20.f * float(i_Number));
    switch (i_Number % 4) {
    case 0: Props::Stool(corner); break;
    case 1: Props::Carton(corner); break;
    case 2: Props::Dumbbell(corner); break;
    default: Props::Books(corner);
    }
}

void barCell(const Model& i_Cell, float i_Height = 2.5f) {
    Bars(i_Cell, {-1.9f, 0.08f}, {1.9f, 0.08f}, i_Height);
    i_Cell.Box({0.6f, 1.05f, 0.08f}, {0.34f, 0.34f, 0.16f}, k_Reward);
}

void addWing(const Model& i_Set) {
    Floor(i_Set, CellBlock::k_Wing, k_CorridorFloor);
    for (int i = 0; i < 3; ++i) {
        // The cells lie at x = -16.5, -12.5 and -8.5, the player's being the middle one, B2.
        const float x = k_OwnCell + k_CellSide * float(i - 1);
        const Model cell = i_Set.At({x, 0, 0});
        furnishCell(cell, 14 + i);
        Props::Window(cell.At({0.3f, 2.05f, k_CellSide}), {1.2f, 0.9f});
        // The exact comparison of floats holds, because for i = 1 the offset added to k_OwnCell is
        // zero. The player's cell gets its bars below, with an opening for the door.
        if (x != k_OwnCell) barCell(cell);
        // Each cell after the first builds the wall on its left, so a shared wall is built once.
        // The shift by half a thickness centres it on the line between the two cells.
        if (i > 0) Wall(cell, {k_Thickness / 2 - 2, 0}, {k_Thickness / 2 - 2, k_CellSide});
        Props::Sign(cell.At({-1.3f, 2.2f, -0.12f}), "B" + std::to_string(i + 1), k_Paper, 0.24f);
    }
    Bars(i_Set, {k_OwnCell - 1.9f, 0.08f}, {k_OwnDoor - 0.06f, 0.08f}, 2.5f);
    Bars(i_Set, {k_OwnDoor + k_DoorWidth + 0.06f, 0.08f}, {k_OwnCell + 1.9f, 0.08f}, 2.5f);
    Props::Poster(i_Set.At({k_OwnCell + 1.45f, 2, k_CellSide}), "🏝️", "SOMEDAY", k_Sky);
    Wall(i_Set, {k_West, k_South}, {k_West, k_CellSide + k_Thickness});
    Wall(i_Set, {k_East, 0}, {k_East, k_South});
    // This wall and the next leave the hallway's mouth open, from -k_Half to k_Half.
    Wall(i_Set, {-k_East, 0}, {-k_Half, 0});
    Wall(i_Set, {k_Half, 0}, {k_East + k_Thickness, 0});
    HazardStripe(i_Set, {k_West, -0.2f}, {-k_East, -0.2f});
    // Turned by 90 degrees to lie on the floor, and raised by 1 cm so that it doesn't flicker
    // against it.
    i_Set.At({-8.5f, 0.01f, -1.7f}, Vec3(90, 0, 0)).Text("BLOCK B", {}, 0.7f, k_Paper.WithAlpha(0.6f));

    Props::Sign(i_Set.At(CellBlock::k_Phone + Vec3(0, 1.38f, 0)), "PHONE");
    Props::Poster(i_Set.At({-5.75f, 1.9f, 0}), "🤫", "NO SECRETS", k_Pink);
    Props::FireExtinguisher(i_Set.At({-3, 1.1f, 0}));
    Props::Clock(i_Set.At({-3.2f, 2.3f, 0}));
    Props::Bin(i_Set.At({-5.9f, 0, -0.45f}));
    Props::Poster(i_Set.At({4.6f, 1.85f, 0}), "🚭", "NO SMOKING", k_White);
    Props::VendingMachine(i_Set.At({5.8f, 0, -0.4f}));
    Props::Bench(i_Set.At({6.2f, 0, -3}, 90));
    Props::NoticeBoard(i_Set.At({k_East, 1.9f, -2.6f}, 90));
    Props::Lockers(i_Set.At({k_West + 0.28f, 0, -2.3f}, -90), 4);
    Props::LaundryCart(i_Set.At({-16.4f, 0, -3.8f}, 8));
    Props::MopBucket(i_Set.At({-8.2f, 0, -4}));
    Props::WetFloorSign(i_Set.At({-7.4f, 0, -3.95f}, 20));
    for (const float x : {-14.5f, -9.5f, -3.5f, 2.5f}) Props::Drain(i_Set.At({x, 0, -3.5f}));
}

void addDayRoom(const Model& i_Set) {
    Railing(i_Set, {k_West + 0.1f, k_Rail}, {k_East - 0.1f, k_Rail});
    Floor(i_Set, {{k_West, k_South}, {k_East, k_Rail}}, {Color::Hex(0xe6cfa4), Color::Hex(0xdcc296)});
    for (int i = 0; i < 6; ++i) {
        const Model table = i_Set.At({k_West + 2.4f + 4.05f * float(i), 0, -6.7f});
        // Odd tables have their things turned half round, so that the row looks less repeated: the
        // tray at (-0.5, -0.1) ends up at (0.5, 0.1).
        const Model top = table.At({0, Props::k_TableHeight, 0}, 180.f * float(i));
        Props::CanteenTable(table, 2.2f);
        i % 2 ? Props::FoodTray(top.At({-0.5f, 0, -0.1f}, 10)) : Props::Books(top.At({-0.5f, 0, 0}));
        Props::Mug(top.At({0.4f, 0, 0.1f}), i % 2 ? k_Guard : k_Danger);
        if (i % 2 == 0) Props::PottedPlant(table.At({2, 0, 1.5f}));
    }
}

void addHallway(const Model& i_Set) {
    Floor(i_Set, CellBlock::k_Hallway, k_CorridorFloor);
    // Three parallel lines that come along the wing and turn into the hallway. The middle one runs
    // at z = -2.7 and turns at x = 0; the others lie 0.2 to either side of it in both directions,
    // so the lines never cross. Each first stripe ends at the far edge of the second, and the
    // second starts at the first one's upper edge, half the width of 0.12 from its middle, so the
    // corner is filled without overlap.
    for (float offset = -0.2f; const Color& line : {k_Prisoner, k_Paper, k_WallTrim}) {
        Stripe(i_Set, {k_West, -2.7f - offset}, {offset + 0.06f, -2.7f - offset}, 0.12f, line);
        Stripe(i_Set, {offset, -2.64f - offset}, {offset, k_North - 0.5f}, 0.12f, line);
        offset += 0.2f;
    }
    // Gives a place 0.3 m inside the left (-1) or right (1) edge of the hallway, turned so that a
    // prop there has its back to that side.
    const auto edge = [&](float i_Side, float i_Z) {
        return i_Set.At({i_Side * (k_Half - 0.3f), 0, i_Z}, i_Side * 90);
    };
    Props::PottedPlant(edge(-1, 4));
    Props::Bench(edge(1, 4), 1.4f, k_Prisoner);
    Props::Barrel(edge(1, 8).At({}, 0, 0.8f), k_Reward);
    Props::Bench(edge(-1, 12), 1.4f, k_Prisoner);
    Props::Bin(edge(1, 12));
    Props::MopBucket(edge(-1, 8).At({}, -45));
    Props::Carton(edge(-1, 16));
    Props::PottedPlant(edge(1, 16));
    Props::Bench(edge(1, 20), 1.4f, k_Prisoner);
    for (int i = 0; i < 4; ++i) Props::Drain(i_Set.At({i % 2 ? 1.5f : -1.5f, 0, 1.5f + 6 * float(i)}));
    for (const float side : {-1.f, 1.f}) {
        Stripe(i_Set, {side * (k_Half - 0.65f), 0}, {side * (k_Half - 0.65f), k_North - 1}, 0.1f);
        // Cells are added as long as one starts before k_North, so that should be a multiple of 4.
        // A length of 10 would give a third cell reaching to 12, through the end wall.
        for (int i = 0; k_CellSide * float(i) < k_North; ++i) {
            const float z = k_CellSide * float(i);
            const Model cell = i_Set.At({side * k_Half, 0, z + 2}, side * 90);
            // The left side takes the even numbers and the right side the odd ones, so no two
            // cells of the hallway share a number.
            furnishCell(cell.Shadowless(), 2 * i + (side > 0));
            barCell(cell, k_CutDown - 0.1f);
            const float x = side * (k_Half + 2);
            // These walls are 0.1 m higher than the bars. There is none at z = 0, where the wing's
            // own wall already stands.
            if (i > 0) Wall(i_Set, {x - 2, z - k_Thickness / 2}, {x + 2, z - k_Thickness / 2}, {.Height = k_CutDown});
        }
    }

    const Model end = i_Set.At({0, 0, k_North});
    // The end wall is wider than the hallway, because it also has to close off the rows of cells
    // on both sides.
    Doorway(end, {-k_East - k_Thickness, 0}, {k_East + k_Thickness, 0}, k_DoorWidth, {.Height = 3.4f});
    Props::Sign(end.At({0, 2.85f, 0}), "STAFF ONLY", k_Danger);
    Props::WallLamp(end.At({1.55f, 2.1f, 0}), Shade(k_Danger, 1.2f));
    HazardStripe(end, {-1, -0.2f}, {1, -0.2f});
    Props::NoticeBoard(end.At({-1.7f, 1.85f, 0}));
    Props::WaterCooler(end.At({1.9f, 0, -0.35f}));
    Props::TrafficCone(end.At({-1.8f, 0, -0.5f}));
}

void addGuardRoom(const Model& i_Set) {
    const WallStyle walls{.Lower = k_Guard, .Trim = k_GuardDark};
    const Vec2 low = CellBlock::k_GuardRoom.Min, high = CellBlock::k_GuardRoom.Max;
    // The floor starts at k_North, where the hallway's ends, so that no strip is left bare in the
    // doorway. The room has no south wall of its own, as the hallway's end wall serves for it.
    Floor(i_Set, {{low.x, k_North}, high});
    Wall(i_Set, low, {low.x, high.y}, walls);
    Wall(i_Set, {low.x - k_Thickness, high.y}, {high.x + k_Thickness, high.y}, walls);
    Wall(i_Set, high, {high.x, low.y}, walls);
    Props::Lockers(i_Set.At({low.x + 1.1f, 0, high.y - 0.28f}));
    Props::Poster(i_Set.At({high.x - 1.6f, 2.1f, high.y}), "🍩", "WANTED", k_Pink);
    Props::Clock(i_Set.At({low.x + 2.6f, 2.4f, high.y}));
    Props::PottedPlant(i_Set.At({high.x - 0.5f, 0, high.y - 0.5f}));
}

/// What shows over the walls.
void addGrounds(const Model& i_Set) {
    constexpr float k_Far = 160, k_Sandpit = 18; // metres
    const Rect guardRoom = CellBlock::k_GuardRoom;
    DistantGround(i_Set, {{k_West, k_CellSide}, {-k_East, k_Sandpit}}, k_Sand);
    // The lawns are laid in strips side by side along x, each starting behind whatever is built
    // there, so that they share edges but never overlap.
    for (const Rect& lawn :
         {Rect{{-k_Far, -30}, {k_West, k_Far}}, Rect{{k_East, -30}, {k_Far, k_Far}},
          Rect{{k_West, k_Sandpit}, {-k_East, k_Far}}, Rect{{-k_East, k_North}, {guardRoom.Min.x, k_Far}},
          Rect{{guardRoom.Max.x, k_North}, {k_East, k_Far}},
          Rect{{guardRoom.Min.x, guardRoom.Max.y}, {guardRoom.Max.x, k_Far}}})
        DistantGround(i_Set, lawn, k_Grass);
    // The court lies behind the player's cell and is centred on it, 7 m square from z = 6.5 to
    // 13.5, between the cell's back wall and the fence. Its markings are raised by 4 mm over its
    // surface.
    const Model court = i_Set.At({k_OwnCell, 0, 10});
    court.Patch({0, 0.004f, 0}, {7, 7}, Color::Hex(0xe58a63));
    court.Patch({0, 0.008f, 1.9f}, {2.4f, 3.2f}, k_WallLower);
    court.Disc({0, 0.008f, 0.3f}, 1.2f, k_Paper, 1.08f, 180).Turn({0, 180, 0});
    court.Disc({0, 0.008f, 1}, 3.1f, k_Paper, 2.98f, 180).Turn({0, 180, 0});
    court.Ball({1.6f, 0.2f, -0.4f}, 0.2f, k_Prisoner);
    Props::BasketballHoop(court.At({0, 0, 3.6f}));
    Props::Bench(court.At({4.6f, 0, 0}, 90));
    Fence(i_Set, {k_West, k_Sandpit}, {-k_East - k_Thickness, k_Sandpit});
    Props::Watchtower(i_Set.At({-16.5f, 0, 21}));
    Props::Watchtower(i_Set.At({7.5f, 0, 35}));
    for (const Vec2& at : {Vec2(-21.5f, 3), Vec2(-22, 12), Vec2(-11, 22), Vec2(9.5f, 4), Vec2(10.5f, 13),
                           Vec2(9.5f, 22), Vec2(-7, 31), Vec2(-2.5f, 36), Vec2(2.5f, 39)})
        Props::Tree(i_Set.At({at.x, 0, at.y}, 40 * at.y));
}

// The camera follows the player by k_Follow, and the zones give it other shots for the places they
// cover. The cell's zone starts at z = 0.6, some way behind the bars, so the shot doesn't change
// right in the doorway. HallwayTurn gives no point of its own to look at, unlike the other two.
UniversalMainCameraController& addZones(SceneObject& i_Root) {
    UniversalMainCameraController& zones = AddCameraZones(i_Root, CellBlock::k_Follow);
    const auto addZone = [&](const char* i_Name, Vec3 i_At, Vec3 i_Size, const Shot& i_Shot) {
        AddCameraZone(zones, i_Name, i_Shot, AddTriggerBox(i_Root, std::string(i_Name) + "Zone", i_At, i_Size), true);
    };
    addZone("InCell", {k_OwnCell, 0, 2.3f}, {3.6f, 2, 3.4f},
            {.At = CellBlock::k_InCell, .Pitch = 52, .Distance = 8, .Lift = 0.4f});
    addZone("InPhone", {CellBlock::k_Phone.x, 0, -2.25f}, {3, 2, 4.5f},
            {.At = CellBlock::k_AtPhone, .Pitch = 42, .Distance = 8.5f, .Lift = 1});
    addZone("HallwayTurn", {2.7f, 0, -2.25f}, {7.6f, 2, 4.5f}, {.Pitch = 46, .Distance = 10.5f, .Lift = 1.5f});
    return zones;
}

// Place, yaw and outfit are matched by index and the loop counts the places, so a new place needs
// an entry in the other two lists as well. The first two inmates stand in B3 and B1.
SceneObject& addInmates(SceneObject& i_Root) {
    SceneObject& inmates = i_Root.AddChild("Inmates");
    const Vec3 places[] = {{-8.7f, 0, 0.8f}, {-16, 0, 0.9f}, {3.3f, 0, 10.6f}, {-3.3f, 0, 18.6f}};
    const float yaws[] = {190, 160, -110, 110};
    for (size_t i = 0; i < std::size(places); ++i) AddExtra(inmates, Outfits::k_Prisoners[i], places[i], yaws[i]);
    return inmates;
}

} // namespace

// The flag only adds the room behind the end wall; the wall and its exit door are built either
// way.
CellBlock BuildCellBlock(SceneObject& i_Parent, bool i_WithGuardRoom) {
    const Model set;
    addWing(set);
    addDayRoom(set);
    addHallway(set);
    if (i_WithGuardRoom) addGuardRoom(set);
    addGrounds(set);
    SceneObject& root = set.Build(i_Parent, "CellBlock");
    // Built ahead of the result because the handset is its child: the hook's position is relative
    // to the phone, and the handset goes along if the phone is moved.
    SceneObject& phone = AddProp(root, "Phone", Props::WallPhone, CellBlock::k_Phone);
    // The door's origin is its left edge, so it is placed at half its width left of x = 0 to fill
    // the opening in the middle of the end wall.
    const auto exitDoor = [](Model i_Model) { SteelDoor(i_Model, k_DoorWidth); };
    return {.Root = root,
            .Zones = addZones(root),
            .CellDoor = AddSlidingDoor(root, "CellDoor", WithZ(CellBlock::k_InCell, 0.08f)).Object(),
            .Phone = phone,
            .Handset = AddProp(phone, "Handset", Props::Handset, Props::k_HandsetHook),
            .SecurityCamera = AddProp(root, "SecurityCamera", Props::SecurityCamera, CellBlock::k_SecurityCamera),
            .ExitDoor = AddProp(root, "ExitDoor", exitDoor, {-k_DoorWidth / 2, 0, k_North + k_Thickness / 2}),
            .Inmates = addInmates(root)};
}

} // namespace Cellblock
