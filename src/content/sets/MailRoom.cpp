/*
 * Builds the mail room: a shell with a door in each side wall, a low south wall, dressed walls and
 * furniture round the sorting desk. BuildMailRoom gathers all fixed parts in one Model, builds it
 * as "Room", then adds the two swing doors and the lamp as objects of their own. Helpers for
 * single pieces work in a local frame with its origin at the piece's foot, and their callers place
 * and turn that frame. Sizes that other code shares come from the MailRoom struct, so the desk and
 * the openings follow it.
 */
#include "content/sets/MailRoom.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Lighting.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_West = MailRoom::k_Floor.Min.x, k_East = MailRoom::k_Floor.Max.x;
constexpr float k_South = MailRoom::k_Floor.Min.y, k_North = MailRoom::k_Floor.Max.y;
constexpr float k_DoorWidth = 1.4f;
constexpr Color k_Canvas = Color::Hex(0xc9b58c), k_CanvasDark = Color::Hex(0xa8946b); ///< the mail sacks
constexpr Color k_Tile = Color::Hex(0xd6dde6), k_TileAlt = Color::Hex(0xc9d2dd);
constexpr WallStyle k_Walls{.Height = MailRoom::k_WallHeight,
                            .Upper = Color::Hex(0xf0ead9),
                            .Lower = Color::Hex(0x6f9bd1),
                            .Trim = Color::Hex(0x4a74ad)};

void addRoom(const Model& i_Set) {
    Floor(i_Set, MailRoom::k_Floor, {k_Tile, k_TileAlt, 0.6f});
    // Both side walls come from one pass, with the sign of x choosing the turn and the outward
    // direction, so west must be negative and east positive.
    for (const float x : {k_West, k_East}) {
        const float z = MailRoom::k_DoorZ, half = k_DoorWidth / 2;
        Wall(i_Set, {x, k_South}, {x, z - half}, k_Walls);
        Doorway(i_Set, {x, z - half}, {x, z + half}, k_DoorWidth, k_Walls);
        Wall(i_Set, {x, z + half}, {x, k_North}, k_Walls);
        Props::Sign(i_Set.At({x, 2.6f, z}, x < 0 ? -90.f : 90.f), "OFFICES", k_GuardDark, 0.22f);
        // The wing's corridor beyond the door.
        const float beyond = x < 0 ? x - 5 : x + 5;
        // The smaller x has to come first in the Rect: to the west that is the far edge, to the
        // east the wall itself.
        Ground(i_Set, {{std::min(x, beyond), k_South}, {std::max(x, beyond), k_North}}, k_Corridor);
    }
    // Runs 0.24 m past both side walls, which closes the corners.
    Wall(i_Set, {k_West - 0.24f, k_North}, {k_East + 0.24f, k_North}, k_Walls);
    WallStyle low = k_Walls;
    low.Height = 1;
    Wall(i_Set, {k_East + 0.24f, k_South}, {k_West - 0.24f, k_South}, low);
    Ground(i_Set, {{k_West - 5, k_South - 8}, {k_East + 5, k_South - 0.24f}}, k_Corridor);
    Stripe(i_Set, {-1.4f, -0.7f}, {1.6f, -0.7f}, 0.1f, k_Reward);
}

/// The desk, with a hole in its top where the pile's feeder stands, and a drawer front on the sorter's side.
void desk(const Model& i_Set) {
    // The desk's own frame: x from its middle, heights from the floor, and -z towards the sorter.
    const Model desk = i_Set.At({0, 0, MailRoom::k_DeskZ});
    const float top = MailRoom::k_DeskTop, width = MailRoom::k_DeskWidth, depth = MailRoom::k_DeskDepth;
    const float hole = 0.66f, holeX = MailRoom::k_Pile.x; ///< metres across, and where
    // The widths of the boards on either side of the hole. For a desk 3 m wide with the hole at x
    // -0.5 they would be 0.67 and 1.67, which with the hole's 0.66 make up the 3 m. The hole must
    // lie within the desk, or one of them turns negative.
    const float left = holeX - hole / 2 - (-width / 2), right = width / 2 - (holeX + hole / 2);
    desk.Box({-width / 2 + left / 2, top - 0.04f, 0}, {left, 0.08f, depth}, k_Wood).Round(0.02f);
    desk.Box({width / 2 - right / 2, top - 0.04f, 0}, {right, 0.08f, depth}, k_Wood).Round(0.02f);
    // Two strips 0.12 deep close the top before and behind the hole, which leaves an opening of
    // the desk's depth less 0.24.
    for (const float side : {-1.f, 1.f})
        desk.Box({holeX, top - 0.04f, side * (depth / 2 - 0.06f)}, {hole, 0.08f, 0.12f}, k_Wood).Round(0.02f);
    // Ends at the underside of the top, so it also forms the floor of the hole. It is set back
    // 0.12 on the sorter's side, where the drawer fronts go.
    desk.Box({0, (top - 0.08f) / 2, 0.05f}, {width - 0.06f, top - 0.08f, depth - 0.14f}, k_WoodDark).Round(0.03f);
    // None of the boards is marked Solid; this one block has the extent of the whole desk, the
    // hole included.
    desk.Block({0, top / 2, 0}, {width, top, depth});
    for (const float x : {-0.75f, 0.75f}) {
        desk.Box({x, 0.55f, -depth / 2 + 0.06f}, {0.6f, 0.26f, 0.02f}, k_Wood).Round(0.01f);
        desk.Box({x, 0.58f, -depth / 2 + 0.04f}, {0.16f, 0.04f, 0.03f}, k_Chrome).Round(0.01f);
    }
    // A stamp and its pad, and a mug, at the far edge.
    const Model top3 = desk.At({0, top, 0});
    top3.Box({0.75f, 0.02f, 0.26f}, {0.2f, 0.03f, 0.14f}, k_Ink).Round(0.01f);
    top3.Cylinder({0.98f, 0.05f, 0.22f}, 0.035f, 0.08f, k_Danger);
    top3.Ball({0.98f, 0.12f, 0.22f}, 0.045f, k_WoodDark);
    Props::Mug(top3.At({-1.05f, 0, 0.25f}), k_Reward);
}

/// A bank of cubbyholes, with letters in some of them, centred on its foot against the wall, facing -z.
void pigeonholes(const Model& i_Model, int i_Columns, int i_Rows) {
    // Metres: a cell's pitch, the bank's depth, the thickness of its boards and the height of its
    // lowest shelf above the floor. Five columns by four rows make a bank 2.1 wide that reaches
    // from 1.1 to 2.78.
    constexpr float k_Cell = 0.42f, k_Depth = 0.4f, k_Board = 0.04f, k_Foot = 1.1f;
    const float width = k_Cell * float(i_Columns), height = k_Cell * float(i_Rows);
    // Half the depth out from the wall, so that the back touches it.
    const Model bank = i_Model.At({0, k_Foot, -k_Depth / 2});
    bank.Box({0, height / 2, k_Depth / 2 - 0.02f}, {width + k_Board, height + k_Board, 0.04f}, k_WoodDark).Round(0);
    // One upright more than there are columns, as both ends need one; the shelves below do the
    // same.
    for (int column = 0; column <= i_Columns; ++column)
        bank.Box({-width / 2 + k_Cell * float(column), height / 2, 0}, {k_Board, height + k_Board, k_Depth}, k_Wood)
            .Round(0.01f);
    for (int row = 0; row <= i_Rows; ++row)
        bank.Box({0, k_Cell * float(row), 0}, {width + k_Board, k_Board, k_Depth}, k_Wood).Round(0.01f);
    const Color tags[] = {k_Reward, k_Go, k_Water, k_Pink, k_Danger};
    for (int row = 0; row < i_Rows; ++row)
        for (int column = 0; column < i_Columns; ++column) {
            // A fixed number for each cell drives its tag, filling and tilt, so the bank looks
            // varied yet comes out the same every time. Row 1, column 0 gives 7: tag 2, two thin
            // letters, tilted by 5 degrees. Column 1 gives 10: tag 0 and one bundle 0.22 high,
            // tilted by 2.
            const int n = row * 7 + column * 3;
            const Vec3 cell{-width / 2 + k_Cell * (float(column) + 0.5f), k_Cell * float(row), 0};
            bank.Panel(cell + Vec3(0, k_Cell - 0.06f, -k_Depth / 2 - 0.003f), {0.16f, 0.05f}, tags[n % 5]);
            // The tag is already on, so empty cells have one too. As 7 * row + 3 * column leaves
            // the same remainder as the row, rows 0 and 3 stay empty in every column.
            if (n % 3 == 0) continue;
            for (int i = 0; i < 1 + n % 2; ++i)
                bank.Box(cell + Vec3(0.04f * float(i) - 0.02f, 0.13f + 0.02f * float(i), -0.04f),
                         {0.3f, 0.02f + 0.2f * float(n % 2 == 0), 0.3f}, i ? Color::Hex(0xe8dcc0) : k_Paper)
                    .Turn({0, 0, float(n % 4) * 3 - 4})
                    .Round(0);
        }
    bank.Block({0, height / 2, 0}, {width, height, k_Depth});
}

/// A plump canvas sack tied at the neck, its letters spilling from the top.
void mailSack(const Model& i_Model, bool i_IsOpen) {
    i_Model.Egg({0, 0.38f, 0}, {0.7f, 0.78f, 0.62f}, k_Canvas).Sides(14).Solid();
    i_Model.Cylinder({0, 0.8f, 0}, 0.12f, 0.1f, k_CanvasDark);
    // The letters fan out at -20, 0 and 20 degrees, with their lower edges inside the neck.
    if (i_IsOpen) {
        for (int i = 0; i < 3; ++i)
            i_Model.Box({-0.08f + 0.08f * float(i), 0.88f, 0.02f * float(i)}, {0.22f, 0.16f, 0.02f}, k_Paper)
                .Turn({-20.f + 20.f * float(i), 25.f * float(i), 0})
                .Round(0);
    } else {
        i_Model.Egg({0, 0.9f, 0}, {0.26f, 0.16f, 0.22f}, k_CanvasDark);
    }
    // The sack's front bulges to z -0.31, so the label sits just clear of it and the text just
    // clear of the label.
    i_Model.Panel({0, 0.45f, -0.32f}, {0.28f, 0.16f}, k_Danger);
    i_Model.Text("MAIL", {0, 0.45f, -0.325f}, 0.08f, k_White);
}

/// A steel trolley with its parcels, its handle to -x.
void trolley(const Model& i_Model) {
    i_Model.Box({0, 0.3f, 0}, {1.2f, 0.05f, 0.7f}, k_Steel).Round(0.02f).Solid();
    i_Model.Box({0, 0.78f, 0}, {1.2f, 0.05f, 0.7f}, k_Steel).Round(0.02f);
    for (const float x : {-0.56f, 0.56f})
        for (const float z : {-0.31f, 0.31f}) {
            i_Model.Tube({x, 0.12f, z}, {x, 0.8f, z}, 0.025f, k_Chrome);
            // Turned so that the axle lies along z and the wheels roll along x. The centre is as
            // high as the radius, so they touch the floor.
            i_Model.Cylinder({x, 0.07f, z}, 0.07f, 0.05f, k_Ink).Turn({90, 0, 0});
        }
    i_Model.Pipe({{-0.58f, 0.8f, -0.3f}, {-0.72f, 1.1f, -0.3f}, {-0.72f, 1.1f, 0.3f}, {-0.58f, 0.8f, 0.3f}}, 0.025f,
                 k_Danger);
    // Heights follow the decks, whose upper faces are at 0.325 and 0.805. A carton on the lower
    // deck must stay under 0.755, the upper one's underside: 0.33 + 0.4 is 0.73. The topmost
    // stands at 0.81 + 0.3 = 1.11, on the one below.
    Props::Carton(i_Model.At({-0.25f, 0.33f, 0}, 8), {0.5f, 0.4f, 0.5f});
    Props::Carton(i_Model.At({0.3f, 0.33f, 0.02f}, -6), {0.45f, 0.36f, 0.45f});
    Props::Carton(i_Model.At({0.05f, 0.81f, 0}, 15), {0.5f, 0.3f, 0.45f});
    Props::Carton(i_Model.At({0.1f, 1.11f, 0}, -10), {0.34f, 0.22f, 0.3f});
}

/// A parcel scale on a side table.
void scaleTable(const Model& i_Model) {
    Props::Table(i_Model, {0.9f, 0.6f});
    const Model top = i_Model.At({0, Props::k_TableHeight, 0});
    top.Box({0, 0.05f, 0}, {0.4f, 0.1f, 0.36f}, k_Chrome).Round(0.03f);
    top.Box({0, 0.11f, 0}, {0.44f, 0.02f, 0.4f}, k_Steel).Round(0.01f);
    top.Panel({0, 0.05f, -0.185f}, {0.2f, 0.06f}, k_Go).Glow(0.8f);
    // The plate's upper face is at 0.11 + 0.01, where the parcel rests.
    Props::Carton(top.At({0, 0.12f, 0}, 20), {0.3f, 0.22f, 0.26f});
}

void dressWalls(const Model& i_Set) {
    // The north wall needs no turn: x is the room's own and -z points into the room. The side
    // walls' props below are turned by -90 and 90 to face inwards in the same way.
    const Model north = i_Set.At({0, 0, k_North});
    pigeonholes(north.At({-1.55f, 0, 0}), 5, 4);
    pigeonholes(north.At({1.75f, 0, 0}), 5, 4);
    Props::Sign(north.At({0, 3.35f, 0}), "MAIL ROOM", k_GuardDark, 0.4f);
    Props::Clock(north.At({0.08f, 2.5f, 0}));
    Props::Poster(north.At({-3.55f, 1.9f, 0}), "✂️", "RED = SHRED", k_Danger);
    Props::Poster(north.At({3.6f, 1.9f, 0}), "✉️", "SORT FAST!", k_Reward);
    Props::WallPipe(north.At({0, 4.3f, 0}), 8.4f, k_Guard);
    Props::Vent(north.At({-2.5f, 4.9f, 0}));
    Props::WallLamp(north.At({-3.2f, 3.4f, 0}));
    Props::WallLamp(north.At({3.2f, 3.4f, 0}));
    Props::NoticeBoard(i_Set.At({k_West, 1.8f, -4.1f}, -90));
    Props::FireExtinguisher(i_Set.At({k_West, 1.1f, 0.6f}, -90));
    Props::Poster(i_Set.At({k_East, 1.9f, -4.2f}, 90), "📦", "HANDLE WITH CARE", k_Sky);
    Props::SecurityCamera(i_Set.At({k_East, 3.1f, 2.4f}, 90));
    Props::Radiator(i_Set.At({k_East, 0.3f, -6.8f}, 90));
}

void addFurniture(const Model& i_Set) {
    desk(i_Set);
    mailSack(i_Set.At({-3.5f, 0, 2.4f}, 20), true);
    mailSack(i_Set.At({-2.85f, 0, 2.55f}, -15), false);
    mailSack(i_Set.At({-3.55f, 0, 1.55f}, 60), true);
    mailSack(i_Set.At({3.6f, 0, -5.6f}, -30), false);
    // The turn lays the trolley along z, with its handle to the north.
    trolley(i_Set.At({3.35f, 0, 1.35f}, 90));
    scaleTable(i_Set.At({-3.5f, 0, -3.2f}, 90));
    Props::Shelves(i_Set.At({3.7f, 0, -3.4f}, 90));
    Props::WaterCooler(i_Set.At({-3.7f, 0, -5.6f}, 90));
    Props::Bin(i_Set.At({-2.4f, 0, 2.75f}));
    Props::Chair(i_Set.At({-2.95f, 0, -4.4f}, 120));
    Props::PottedPlant(i_Set.At({3.75f, 0, -7.8f}));
    Props::Carton(i_Set.At({-3.6f, 0, -7.6f}, 14), {0.7f, 0.5f, 0.6f});
    // Stands on the carton before it, which is 0.5 high, so the two heights must change together.
    Props::Carton(i_Set.At({-3.55f, 0.5f, -7.6f}, -8), {0.5f, 0.35f, 0.45f});
}

} // namespace

MailRoom BuildMailRoom(SceneObject& i_Parent) {
    SceneObject& root = i_Parent.AddChild("MailRoom");
    const Model set;
    addRoom(set);
    dressWalls(set);
    addFurniture(set);
    set.Build(root, "Room");
    // The openings are cut at k_DoorZ and the doors hung at k_WestDoor and k_EastDoor, so these
    // places must agree; the shared width makes each door fit its gap.
    Animator& west = AddSwingDoor(root, "WestDoor", MailRoom::k_WestDoor, -90, {.Width = k_DoorWidth});
    Animator& east = AddSwingDoor(root, "EastDoor", MailRoom::k_EastDoor, 90, {.Width = k_DoorWidth});
    AddLamp(root, {0, 3.4f, -1.5f}, 8);
    // These are references to objects under the root, valid as long as those exist.
    return {.Root = root, .WestDoor = west, .EastDoor = east};
}

} // namespace Cellblock
