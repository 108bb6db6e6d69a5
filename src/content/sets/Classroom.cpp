/*
 * Furnishes a classroom in the space of the cell block's guard room. The shell, the teacher's desk
 * and six pupils' desks are all drawn into one shared model, which is then built into a single
 * object under the parent. The side door comes last, as an object of its own beneath that root, so
 * that it can move. Positions come from the constants of Classroom and CellBlock, so the desks,
 * the seats handed out to callers and the doorway shift together when those change.
 */
#include "content/sets/Classroom.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr Color k_Chalkboard = Color::Hex(0x2f5d4a), k_Chalk = Color::Hex(0xeef4ea), k_Apple = Color::Hex(0xe0322e);
constexpr WallStyle k_Walls{.Lower = Color::Hex(0xd9a45b), .Trim = Color::Hex(0xa8743a)};

/// A chair to be sat on, facing +z, with nothing solid: the desk holds the player off.
void chair(const Model& i_Chair, Color i_Color) {
    i_Chair.Box({0, Props::k_SeatHeight - 0.035f, 0}, {0.48f, 0.07f, 0.46f}, i_Color).Round(0.02f);
    i_Chair.Box({0, 0.78f, -0.22f}, {0.48f, 0.26f, 0.05f}, i_Color).Round(0.02f);
    for (const float x : {-0.2f, 0.2f}) {
        i_Chair.Tube({x, 0, -0.2f}, {x, 0.9f, -0.22f}, 0.02f, k_Steel);
        i_Chair.Tube({x, 0, 0.2f}, {x, Props::k_SeatHeight, 0.2f}, 0.02f, k_Steel);
    }
}

/// A pupil's desk with its chair behind, both facing +z.
void desk(const Model& i_Desk, int i_Number) {
    // Only the desk top is solid; its centre lies half its thickness down, so that its upper face
    // is exactly at the table height.
    i_Desk.Box({0, Props::k_TableHeight - 0.03f, 0}, {1.1f, 0.06f, 0.6f}, k_Wood).Round(0.02f).Solid();
    for (const float x : {-0.5f, 0.5f})
        for (const float z : {-0.25f, 0.25f}) i_Desk.Box({x, 0.36f, z}, {0.05f, 0.72f, 0.05f}, k_Steel).Round(0);
    // Laid flat by the 90 and set slightly askew by the 8, a few millimetres above the wood so
    // that the two surfaces do not flicker.
    i_Desk.Panel({0.05f, Props::k_TableHeight + 0.004f, 0.02f}, {0.34f, 0.44f}, k_Paper).Turn({90, 8, 0});
    // Desks 1, 3 and 5 get books; 0 and 3, the west column, get the chair in the guard colour.
    if (i_Number % 2) Props::Books(i_Desk.At({-0.35f, Props::k_TableHeight, 0.1f}, 15));
    chair(i_Desk.At({0, 0, -Classroom::k_ChairBehind}), i_Number % 3 ? k_Wood : k_Guard);
}

void teacherDesk(const Model& i_Set) {
    const Model top = i_Set.At({0, Props::k_TableHeight, 28.8f});
    Props::Table(i_Set.At({0, 0, 28.8f}), {1.8f, 0.8f}, k_WoodDark);
    top.Ball({-0.55f, 0.07f, -0.1f}, 0.07f, k_Apple);
    top.Tube({-0.55f, 0.13f, -0.1f}, {-0.53f, 0.17f, -0.1f}, 0.008f, k_WoodDark);
    Props::Books(top.At({0.45f, 0, 0.05f}, -20));
    Props::Mug(top.At({0.1f, 0, 0.15f}), k_Danger);
    // The globe on its stand.
    const Model globe = i_Set.At({-2.9f, 0, 29.3f});
    globe.Cylinder({0, 0, 0}, 0.2f, 0.05f, k_SteelDark);
    globe.Tube({0, 0.05f, 0}, {0, 0.9f, 0}, 0.025f, k_SteelDark);
    globe.Ball({0, 1.12f, 0}, 0.24f, k_Water);
    globe.Ball({0.08f, 1.2f, -0.14f}, 0.12f, k_Leaf);
    globe.Ball({-0.12f, 1.02f, -0.12f}, 0.09f, k_Leaf);
    // In line with the teacher's spot rather than with the middle of the desk, and turned to face
    // the class.
    chair(i_Set.At({Classroom::k_Teacher.x, 0, 29.6f}, 180), k_GuardDark);
}

void walls(const Model& i_Set) {
    const Rect room = CellBlock::k_GuardRoom;
    const Vec2 low = room.Min, high = room.Max;
    // The floor starts at the hallway's end, z = 24, not at the room's own edge of 24.24, so no
    // gap is left under the exit door. No wall is raised on that side.
    Floor(i_Set, {{low.x, CellBlock::k_Hallway.Max.y}, high}, {Color::Hex(0xd7b98e), Color::Hex(0xcfae80)});
    Wall(i_Set, low, {low.x, high.y}, k_Walls);
    Wall(i_Set, {low.x - k_Walls.Thickness, high.y}, {high.x + k_Walls.Thickness, high.y}, k_Walls);
    // The side door's near the front, into the window corridor.
    const float doorEnd = 2 * Classroom::k_SideDoor.z - high.y;
    // The stretch from 30 to 27.8 has its middle at the side door's z, 28.9.
    Doorway(i_Set, high, {high.x, doorEnd}, Classroom::k_SideDoorWidth, k_Walls);
    Wall(i_Set, {high.x, doorEnd}, {high.x, low.y}, k_Walls);

    // Into the room is -z here, so board, chalkboard and writing each lie a little further along
    // -z to stay visible.
    const Model front = i_Set.At({0, 0, high.y});
    front.Box({0, 1.75f, -0.03f}, {3.4f, 1.2f, 0.06f}, k_WoodDark).Round(0);
    front.Panel({0, 1.75f, -0.07f}, {3.2f, 1.05f}, k_Chalkboard);
    front.Text("EXAM", {-0.8f, 2.05f, -0.08f}, 0.3f, k_Chalk);
    front.Text("2 + 2 = ?", {0.6f, 1.6f, -0.08f}, 0.22f, k_Chalk);
    front.Text("NO PEEKING!", {-0.5f, 1.4f, -0.08f}, 0.16f, k_Reward);
    front.Box({0, 1.18f, -0.1f}, {3, 0.04f, 0.1f}, k_WoodDark).Round(0);
    Props::Clock(front.At({2.6f, 2.4f, 0}));
    Props::Poster(front.At({-2.75f, 1.95f, 0}), "📚", "READ!", k_Sky);
    Props::Poster(i_Set.At({high.x, 1.9f, 27.5f}, 90), "🤓", "STUDY HARD", k_Reward);
    Props::Poster(i_Set.At({low.x, 1.9f, 27}, -90), "🍎", "GOOD MANNERS", k_Pink);
    Props::WallShelf(i_Set.At({low.x, 1.5f, 25.6f}, -90), 1.2f);
    Props::Books(i_Set.At({low.x + 0.18f, 1.52f, 25.6f}, -90));
    Props::MopBucket(i_Set.At({high.x - 0.45f, 0, 24.8f}, 30));
    Props::Bin(i_Set.At({high.x - 0.4f, 0, 25.8f}));
}

} // namespace

// The indices are not checked: row must be 0 or 1, column 0 to 2. The player's seat, row 1 and
// column 1, gives z = 26.2 - 0.25 = 25.95.
Vec3 ClassroomSeat(int i_Row, int i_Column) {
    return {Classroom::k_ColumnX[i_Column], 0, Classroom::k_RowZ[i_Row] - Classroom::k_SeatBehind};
}

Classroom BuildClassroom(SceneObject& i_Parent) {
    const Model set;
    walls(set);
    teacherDesk(set);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            desk(set.At({Classroom::k_ColumnX[column], 0, Classroom::k_RowZ[row]}), row * 3 + column);
    SceneObject& root = set.Build(i_Parent, "Classroom");
    return {.Root = root, .SideDoor = AddSwingDoor(root, "SideDoor", Classroom::k_SideDoor, 90)};
}

} // namespace Cellblock
