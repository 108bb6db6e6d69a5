/*
 * Builds the room as one model from simple shapes and kit props, then turns it into a scene object
 * with a door that moves on its own. The helpers draw into one shared Model and place the
 * important parts by the constants of StorageRoom, so the level can put its screen and keys at the
 * same spots. The door comes after Build, because it hangs on the root that Build returns. Lengths
 * are in metres, with x to the east and z to the north.
 */
#include "content/sets/StorageRoom.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

// Rect is flat, and its y is the world's z: Max.y is the north edge, here 4, and Min.y the south
// edge, -4.5.
constexpr float k_North = StorageRoom::k_Floor.Max.y, k_South = StorageRoom::k_Floor.Min.y;
constexpr float k_West = StorageRoom::k_Floor.Min.x, k_East = StorageRoom::k_Floor.Max.x;
// Taken from a default WallStyle. The styles in this room leave Thickness out, so corners, door
// and outer ground agree with the walls; a style with its own Thickness would break that.
constexpr float k_Thickness = WallStyle{}.Thickness;
constexpr FloorStyle k_StoreFloor{Color::Hex(0xc9c2b2), Color::Hex(0xbfb7a6), 1};
constexpr WallStyle k_Back{.Height = 4.8f, .Upper = k_Wall, .Lower = k_WallLower, .Trim = k_WallTrim};

// The runs go clockwise seen from above, with the room on their right. Those on the north and
// south sides reach one wall's thickness past the floor to close the corners, while the side walls
// stop at the floor's edges.
void walls(const Model& i_Set) {
    Floor(i_Set, StorageRoom::k_Floor, k_StoreFloor);
    // Doorway is given its two ends and the opening's width but not k_DoorX, so the ends decide
    // where the opening falls. Here 3.05 - 0.65 - 0.5 gives 1.9, half a metre west of the
    // opening's edge at 2.4.
    const float doorWest = StorageRoom::k_DoorX - StorageRoom::k_DoorWidth / 2 - 0.5f;
    Wall(i_Set, {k_West - k_Thickness, k_North}, {doorWest, k_North}, k_Back);
    Doorway(i_Set, {doorWest, k_North}, {k_East + k_Thickness, k_North}, StorageRoom::k_DoorWidth, k_Back);
    Wall(i_Set, {k_West, k_South}, {k_West, k_North}, {.Height = 3.2f});
    Wall(i_Set, {k_East, k_North}, {k_East, k_South}, {.Height = 3.2f});
    Wall(i_Set, {k_East + k_Thickness, k_South}, {k_West - k_Thickness, k_South}, {.Height = 0.9f});
    // The stores beyond the door, where the walk out ends.
    Floor(i_Set, {{StorageRoom::k_DoorX - 1.2f, k_North + k_Thickness}, {StorageRoom::k_DoorX + 1.2f, k_North + 4}},
          k_CorridorFloor);
    HazardStripe(i_Set, {StorageRoom::k_DoorX - 0.9f, k_North - 0.25f}, {StorageRoom::k_DoorX + 0.9f, k_North - 0.25f});
    Props::Sign(i_Set.At({StorageRoom::k_DoorX, 2.75f, k_North}), "STORAGE", k_GuardDark, 0.26f);
    Props::Poster(i_Set.At({-2.6f, 2.1f, k_North}), "📦", "NO ENTRY", k_Danger);
    Props::SecurityCamera(i_Set.At({k_West + 0.3f, 3.3f, k_North - 0.2f}, 135));
    for (const float x : {-1.6f, 2.2f}) Props::WallLamp(i_Set.At({x, 3.4f, k_North}));
    Props::WallPipe(i_Set.At({0, 4.2f, k_North}), k_East - k_West, k_Steel);
    Props::Vent(i_Set.At({-3.3f, 3.8f, k_North}));
    Props::FireExtinguisher(i_Set.At({k_East, 1.1f, 1.4f}, 90));
}

/// The guard's desk and its computer; the screen itself is the level's, so that it can show the PIN.
void desk(const Model& i_Set) {
    const Vec3 screen = StorageRoom::k_Screen;
    const Vec2 size = StorageRoom::k_ScreenSize;
    Props::Table(i_Set.At({screen.x, 0, 3.55f}), {1.5f, 0.8f}, k_WoodDark);
    const Model monitor = i_Set.At(screen);
    // The origin is the middle of the screen and -z points at the viewer, so the casing starts 2
    // cm behind it (0.1 - 0.08) and leaves the front free for the level's screen.
    monitor.Box({0, 0, 0.1f}, {size.x + 0.12f, size.y + 0.12f, 0.16f}, k_Ink).Round(0.04f);
    monitor.Box({0, -size.y / 2 - 0.05f, 0.13f}, {0.1f, 0.2f, 0.08f}, k_SteelDark).Round(0.02f);
    // Heights here count from the screen's middle: -screen.y goes down to the floor, k_TableHeight
    // up to the table top, and 0.015 is half the foot's thickness. The foot thus rests on the
    // table however high the screen is.
    monitor.Box({0, -screen.y + Props::k_TableHeight + 0.015f, 0.06f}, {0.42f, 0.03f, 0.26f}, k_SteelDark).Round(0.01f);
    const Model top = i_Set.At({screen.x, Props::k_TableHeight, 3.4f});
    top.Box({-0.1f, 0.015f, -0.1f}, {0.55f, 0.03f, 0.18f}, k_Ink).Round(0.01f);
    Props::Mug(top.At({0.55f, 0, -0.05f}), k_Danger);
    Props::Doughnut(top.At({-0.55f, 0, -0.02f}));
}

/// The keypad's box on the wall; its keys are the level's.
void keypadBox(const Model& i_Set) {
    const Model box = i_Set.At(StorageRoom::k_Keypad);
    // The box spans 0.45 to either side of x = 1.9 and ends at 2.35, 5 cm short of the door's
    // opening, so a wider one would reach into the doorway.
    box.Box({0, -0.1f, 0.06f}, {0.9f, 1.38f, 0.1f}, k_SteelDark).Round(0.05f);
    box.Box({0, -0.1f, 0.015f}, {0.82f, 1.3f, 0.02f}, k_Steel).Round(0.03f);
    box.Ball({0.36f, 0.53f, -0.01f}, 0.025f, k_Danger).Glow();
}

void shelving(const Model& i_Set) {
    for (int i = 0; i < 3; ++i) Props::Shelves(i_Set.At({k_West + 0.35f, 0, 2.4f - 1.35f * float(i)}, 90));
    Props::Shelves(i_Set.At({-2.7f, 0, k_North - 0.35f}));
    // Crates stacked in the corners, clear of the walks.
    Props::Crate(i_Set.At({k_East - 0.55f, 0, -3.7f}, 8));
    Props::Crate(i_Set.At({k_East - 0.55f, 0.8f, -3.7f}, -6), 0.7f);
    Props::Crate(i_Set.At({k_East - 1.45f, 0, -3.8f}, 20));
    Props::Crate(i_Set.At({k_East - 0.5f, 0, -2.75f}, -12), 0.75f);
    Props::Crate(i_Set.At({k_West + 0.55f, 0, -3.8f}, 14));
    Props::Carton(i_Set.At({k_West + 0.5f, 0.8f, -3.8f}, -10), {0.55f, 0.4f, 0.5f});
    // A pallet of cartons in the east half of the room.
    const Model pallet = i_Set.At({2.6f, 0, -0.8f}, 15);
    // The pallet's top is at 0.14, where the lower three cartons stand; the fourth stands at 0.59,
    // which allows 0.45 for the ones below. The load is placed relative to the pallet and moves
    // and turns with it.
    pallet.Box({0, 0.07f, 0}, {1.3f, 0.14f, 1.1f}, k_Wood).Round(0.02f).Solid();
    Props::Carton(pallet.At({-0.3f, 0.14f, -0.25f}));
    Props::Carton(pallet.At({0.33f, 0.14f, -0.2f}, 8));
    Props::Carton(pallet.At({0, 0.14f, 0.3f}, -5));
    Props::Carton(pallet.At({0, 0.59f, 0}, 12), {0.5f, 0.4f, 0.45f});
    Props::Barrel(i_Set.At({k_East - 0.5f, 0, 0.6f}));
    Props::Barrel(i_Set.At({k_East - 0.5f, 0, -0.3f}), k_Danger);
    Props::Bin(i_Set.At({-1.3f, 0, k_North - 0.35f}));
    Props::Chair(i_Set.At(StorageRoom::k_Chair, 90), k_GuardDark);
}

// The ground is laid in pieces round the room, not as one sheet, which would lie under the floor
// as well. North of the wall it leaves a lane 2.4 m wide about the door's x, for the floor that
// walls() lays there.
void grounds(const Model& i_Set) {
    constexpr float k_Far = 120; // metres
    const float north = k_North + k_Thickness, south = k_South - k_Thickness;
    DistantGround(i_Set, {{-k_Far, -k_Far}, {k_Far, south}}, k_Concrete);
    DistantGround(i_Set, {{-k_Far, south}, {k_West - k_Thickness, k_Far}}, k_Concrete);
    DistantGround(i_Set, {{k_East + k_Thickness, south}, {k_Far, k_Far}}, k_Concrete);
    DistantGround(i_Set, {{k_West - k_Thickness, north}, {StorageRoom::k_DoorX - 1.2f, k_Far}}, k_Concrete);
    DistantGround(i_Set, {{StorageRoom::k_DoorX + 1.2f, north}, {k_East + k_Thickness, k_Far}}, k_Concrete);
    DistantGround(i_Set, {{StorageRoom::k_DoorX - 1.2f, north + 4}, {StorageRoom::k_DoorX + 1.2f, k_Far}}, k_Concrete);
    const Model outside = i_Set.Shadowless();
    for (int i = 0; i < 4; ++i) Props::TrafficCone(outside.At({-3 + 2 * float(i), 0, south - 0.7f}, 30.f * float(i)));
}

} // namespace

// The helpers add to the model through a const reference, and only what they draw before Build
// ends up under the root. The result holds plain references, so it is of use only while those
// objects live.
StorageRoom BuildStorageRoom(SceneObject& i_Parent) {
    const Model set;
    walls(set);
    desk(set);
    keypadBox(set);
    shelving(set);
    grounds(set);
    SceneObject& root = set.Build(i_Parent, "StorageRoom");
    // Half the wall's thickness puts the leaf in the middle of the opening's depth, and its width
    // is the one given to Doorway, so the two change together.
    Animator& door = AddSwingDoor(root, "Door", {StorageRoom::k_DoorX, 0, k_North + k_Thickness / 2}, 0,
                                  {.Look = eDoorLook::Steel, .Width = StorageRoom::k_DoorWidth});
    return {.Root = root, .Door = door};
}

} // namespace Cellblock
