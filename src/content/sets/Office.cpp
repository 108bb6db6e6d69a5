/*
 * Builds the office from primitives and props, then hangs its two moving doors. BuildOffice passes
 * one Model through walls, furnish and grounds, which add their parts to it, and then calls Build
 * to turn it into a scene object under the parent. The doors come last because AddSwingDoor needs
 * that object as their root. Most positions derive from the floor rectangle and the door position
 * in Office, so the walls, signs, doors and outside ground depend on the same few numbers.
 */
#include "content/sets/Office.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

// The floor is a Rect in the ground plane, so its y is the world's z: north is z = 3.5 and south
// is z = -2.5.
constexpr float k_North = Office::k_Floor.Max.y, k_South = Office::k_Floor.Min.y;
constexpr float k_West = Office::k_Floor.Min.x, k_East = Office::k_Floor.Max.x;
// The default thickness holds for all the walls here, because none of the styles used sets its
// own. Corridor floors, doors and outside ground are placed by it.
constexpr float k_Thickness = WallStyle{}.Thickness, k_DoorWidth = 1.4f; // metres
constexpr WallStyle k_Panelled{.Upper = Color::Hex(0xe7dcc6), .Lower = Color::Hex(0x8a6a4f), .Trim = k_WoodDark};

// The walls follow one another round the room: north wall eastwards, east wall southwards, south
// wall westwards, west wall northwards. Keep to that order when changing one. The north and south
// walls run one thickness past the corners, so that they also cover the ends of the side walls.
void walls(const Model& i_Set) {
    Floor(i_Set, Office::k_Floor, {Color::Hex(0xb9c7d6), Color::Hex(0xaebdce), 0.8f});
    // Tall enough to fill the close view of the screen up to the top of a long phone.
    Wall(i_Set, {k_West - k_Thickness, k_North}, {k_East + k_Thickness, k_North},
         {.Height = 4.6f, .Upper = k_Panelled.Upper, .Lower = k_Panelled.Lower, .Trim = k_Panelled.Trim});
    // No position is given for the opening, which falls in the middle of the stretch: z = (-2.5 +
    // 3.5) / 2 = 0.5, the value of k_DoorZ. If the floor's depth changes, k_DoorZ has to follow,
    // or signs, doors and corridors miss the openings.
    Doorway(i_Set, {k_West, k_South}, {k_West, k_North}, k_DoorWidth, k_Panelled);
    Doorway(i_Set, {k_East, k_North}, {k_East, k_South}, k_DoorWidth, k_Panelled);
    Wall(i_Set, {k_East + k_Thickness, k_South}, {k_West - k_Thickness, k_South}, {.Height = 0.9f});
    // A stretch of corridor beyond each door, where the guards wait.
    for (const float side : {-1.f, 1.f}) {
        // The outer face of the side wall, where the corridor floor starts. To the west the far
        // end has the smaller x, hence the min and max below, which keep the Rect's corners in
        // order.
        const float inner = side < 0 ? k_West - k_Thickness : k_East + k_Thickness;
        const float outer = inner + side * 5.5f;
        Floor(i_Set,
              {{std::min(inner, outer), Office::k_DoorZ - 1.5f}, {std::max(inner, outer), Office::k_DoorZ + 1.5f}},
              k_CorridorFloor);
    }
    Props::Sign(i_Set.At({k_West, 2.55f, Office::k_DoorZ}, -90), "MAIL", k_GuardDark, 0.2f);
    Props::Sign(i_Set.At({k_East, 2.55f, Office::k_DoorZ}, 90), "EXIT", k_Go, 0.2f);
}

/// The warden's PC: a deep monitor with a wide screen on the desk, a keyboard, a mouse and a tower.
void computer(const Model& i_Set) {
    const Vec3 screen = Office::k_Screen;
    const Vec2 size = Office::k_ScreenSize;
    Props::Table(i_Set.At({0, 0, 3.05f}), {2, 0.8f}, k_WoodDark);
    const Model monitor = i_Set.At(screen);
    monitor.Box({0, 0, 0.1f}, {size.x + 0.12f, size.y + 0.12f, 0.16f}, k_Ink).Round(0.04f);
    // The casing's front is at z = 0.1 - 0.08 = 0.02, so the screen at 0.018 lies 2 mm before it
    // and is not hidden.
    monitor.Panel({0, 0, 0.018f}, size, Color::Hex(0x10131c));
    monitor.Box({0, -size.y / 2 - 0.04f, 0.13f}, {0.12f, 0.24f, 0.08f}, k_SteelDark).Round(0.02f);
    // The monitor's origin is the screen's middle, so taking off screen.y leads back to the floor;
    // the table height and half the foot's thickness then set it on the table top.
    monitor.Box({0, -screen.y + Props::k_TableHeight + 0.015f, 0.05f}, {0.5f, 0.03f, 0.3f}, k_SteelDark).Round(0.01f);
    monitor.Ball({size.x / 2 - 0.05f, -size.y / 2 - 0.035f, 0.015f}, 0.012f, k_Go).Glow();
    const Model desk = i_Set.At({0, Props::k_TableHeight, 2.9f});
    desk.Box({-0.25f, 0.015f, -0.2f}, {0.62f, 0.03f, 0.2f}, k_Ink).Round(0.01f);
    for (int row = 0; row < 3; ++row)
        desk.Panel({-0.25f, 0.0315f, -0.25f + 0.06f * float(row)}, {0.56f, 0.035f}, k_Steel).Turn({90, 0, 0});
    desk.Egg({0.22f, 0.02f, -0.2f}, {0.06f, 0.04f, 0.1f}, k_Paper);
    Props::Mug(desk.At({0.62f, 0, -0.12f}), k_Danger);
    Props::Books(desk.At({-0.8f, 0, 0.05f}, 12));
    i_Set.Box({0.85f, 0.3f, 3.05f}, {0.22f, 0.55f, 0.5f}, k_SteelDark).Round(0.03f);
    i_Set.Ball({0.85f, 0.48f, 2.79f}, 0.015f, k_Go).Glow();
}

void furnish(const Model& i_Set) {
    const auto onWall = [&](float i_X, float i_Y = 0) { return i_Set.At({i_X, i_Y, k_North}); };
    computer(i_Set);
    Props::Chair(i_Set.At({-1.75f, 0, 1.85f}, 50), k_GuardDark);
    Props::Clock(onWall(-1.1f, 2.55f)); // aside, clear of the screen's close view
    Props::NoticeBoard(onWall(-2.2f, 1.85f));
    Props::Poster(onWall(2.1f, 1.9f), "🔑", "STAFF ONLY", k_Reward);
    Props::WallShelf(onWall(2.3f, 1.1f), 1.1f);
    Props::Books(i_Set.At({2.1f, 1.12f, k_North - 0.12f}));
    Props::Mug(i_Set.At({2.6f, 1.12f, k_North - 0.12f}), k_Guard);
    for (const float x : {-2.2f, 1.9f}) Props::WallLamp(onWall(x, 2.9f));
    Props::Vent(onWall(3.1f, 3.4f));
    Props::WallPipe(onWall(0, 3.9f), k_East - k_West, k_Steel);

    // Filing cabinets along the west wall, their drawers towards the room.
    for (int i = 0; i < 3; ++i) {
        const Model cabinet = i_Set.At({k_West + 0.3f, 0, 2.6f - 0.62f * float(i)}, 90);
        cabinet.Box({0, 0.65f, 0}, {0.58f, 1.3f, 0.6f}, Shade(k_Steel, 1.25f)).Round(0.03f).Solid();
        for (int drawer = 0; drawer < 4; ++drawer) {
            // Centres at 0.18, 0.49, 0.8 and 1.11 leave 5 cm between drawers, and the top one ends
            // at 1.24, below the cabinet's top at 1.3.
            const float y = 0.18f + 0.31f * float(drawer);
            cabinet.Box({0, y, -0.305f}, {0.5f, 0.26f, 0.02f}, Shade(k_Steel, 1.1f)).Round(0.01f);
            cabinet.Box({0, y + 0.06f, -0.325f}, {0.16f, 0.025f, 0.03f}, k_Chrome).Round(0.01f);
            cabinet.Panel({0, y - 0.04f, -0.318f}, {0.14f, 0.05f}, k_Paper);
        }
    }
    // Rests on the first cabinet: 1.3 is the cabinet's height and 2.6 its z.
    Props::Carton(i_Set.At({k_West + 0.4f, 1.3f, 2.6f}, 8), {0.45f, 0.3f, 0.4f});

    // The safe in the north-east corner, heavy and shut.
    const Model safe = i_Set.At({k_East - 0.5f, 0, k_North - 0.5f}, -30);
    safe.Box({0, 0.5f, 0}, {0.8f, 1, 0.75f}, k_SteelDark).Round(0.05f).Solid();
    safe.Box({0, 0.5f, -0.38f}, {0.66f, 0.86f, 0.03f}, k_Steel).Round(0.02f);
    safe.Cylinder({0.12f, 0.58f, -0.41f}, 0.09f, 0.04f, k_Chrome).Turn({90, 0, 0}).Sides(14);
    safe.Box({-0.16f, 0.5f, -0.42f}, {0.05f, 0.3f, 0.04f}, k_Chrome).Round(0.02f);
    Props::PottedPlant(i_Set.At({k_East - 1.3f, 0, k_North - 0.4f}));

    Props::WaterCooler(i_Set.At({-2.6f, 0, k_South + 0.5f}, 180));
    Props::PottedPlant(i_Set.At({k_West + 0.5f, 0, k_South + 0.5f}));
    Props::Bin(i_Set.At({2.4f, 0, 2.95f}));
    Props::Stool(i_Set.At({3.3f, 0, -2}));
    Props::Carton(i_Set.At({3.3f, 0.4f, -2}, 20), {0.4f, 0.25f, 0.35f});
}

// Lays ground round the room and both corridor stretches, in pieces that meet edge to edge. Each
// side takes three: one south of the corridor, one north of it and one beyond its end.
void grounds(const Model& i_Set) {
    constexpr float k_Far = 120; // metres
    const float north = k_North + k_Thickness, south = k_South - k_Thickness;
    DistantGround(i_Set, {{-k_Far, -k_Far}, {k_Far, south}}, k_Grass);
    DistantGround(i_Set, {{-k_Far, north}, {k_Far, k_Far}}, k_Concrete);
    for (const float side : {-1.f, 1.f}) {
        const float x0 = side < 0 ? -k_Far : k_East + k_Thickness, x1 = side < 0 ? k_West - k_Thickness : k_Far;
        DistantGround(i_Set, {{x0, south}, {x1, Office::k_DoorZ - 1.5f}}, k_Concrete);
        DistantGround(i_Set, {{x0, Office::k_DoorZ + 1.5f}, {x1, north}}, k_Concrete);
        // Repeats the corridor length of 5.5 from walls(), as the 1.5 repeats its half width.
        // Change them in both places, or a gap or an overlap appears.
        const float end = side < 0 ? k_West - k_Thickness - 5.5f : k_East + k_Thickness + 5.5f;
        DistantGround(
            i_Set,
            {{side < 0 ? -k_Far : end, Office::k_DoorZ - 1.5f}, {side < 0 ? end : k_Far, Office::k_DoorZ + 1.5f}},
            k_Concrete);
    }
    const Model outside = i_Set.Shadowless();
    for (int i = 0; i < 5; ++i) Props::Bush(outside.At({-4 + 2 * float(i), 0, south - 0.8f}, 40.f * float(i)));
}

} // namespace

Office BuildOffice(SceneObject& i_Parent) {
    const Model set;
    walls(set);
    furnish(set);
    grounds(set);
    // Whatever belongs to the set must be added before this call.
    SceneObject& root = set.Build(i_Parent, "Office");
    Animator& west = AddSwingDoor(root, "WestDoor", {k_West - k_Thickness / 2, 0, Office::k_DoorZ}, -90);
    Animator& east = AddSwingDoor(root, "EastDoor", {k_East + k_Thickness / 2, 0, Office::k_DoorZ}, 90);
    // Office holds references and owns nothing, so it must not be used after the scene objects are
    // gone.
    return {.Root = root, .WestDoor = west, .EastDoor = east};
}

} // namespace Cellblock
