#include "content/sets/ChairRoom.h"

#include "content/kit/Building.h"
#include "content/kit/Model.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

using Set = ChairRoom;

constexpr WallStyle k_Walls{.Height = 5, .Upper = Color::Hex(0xd9dde3), .Lower = k_Steel, .Trim = k_SteelDark};
constexpr FloorStyle k_Tiles{Color::Hex(0xb4bcc8), Color::Hex(0xa9b2bf)};
constexpr Color k_Rubber = Color::Hex(0x2e3342), k_Leather = Color::Hex(0x7a4a2c);

/// The chair itself, facing -z with the middle of its seat on the origin; the arm rests, seat and back are bare for
/// the straps and locks that the level puts on them. It has no collider, so that the ragdoll in it sits still.
void chair(const Model& i_Chair) {
    const float seat = Set::k_SeatHeight, arm = Set::k_ArmHeight, apart = Set::k_ArmApart;
    i_Chair.Box({0, seat - 0.07f, 0.02f}, {0.86f, 0.14f, 0.72f}, k_WoodDark).Round(0.04f);
    i_Chair.Box({0, seat - 0.005f, 0.03f}, {0.7f, 0.04f, 0.6f}, k_Leather).Round(0.02f);
    for (const float x : {-0.36f, 0.36f})
        for (const float z : {-0.28f, 0.3f})
            i_Chair.Box({x, (seat - 0.14f) / 2, z}, {0.12f, seat - 0.14f, 0.12f}, k_WoodDark);
    // The tall back, with its headboard.
    i_Chair.Box({0, 1.2f, 0.4f}, {0.86f, 1.5f, 0.14f}, k_WoodDark).Round(0.05f);
    i_Chair.Box({0, 1.2f, 0.33f}, {0.62f, 1.2f, 0.02f}, k_Leather).Round(0.01f);
    i_Chair.Box({0, 2.02f, 0.4f}, {1.02f, 0.16f, 0.2f}, k_Wood).Round(0.05f);
    i_Chair.Ball({-0.5f, 2.02f, 0.4f}, 0.1f, k_Wood);
    i_Chair.Ball({0.5f, 2.02f, 0.4f}, 0.1f, k_Wood);
    // Arm rests on posts, and the leg straps on the front legs.
    for (const float side : {-1.f, 1.f}) {
        i_Chair.Box({side * apart, arm - 0.04f, 0}, {0.16f, 0.08f, 0.74f}, k_Wood).Round(0.03f);
        i_Chair.Box({side * apart, (arm + seat) / 2 - 0.06f, -0.28f}, {0.08f, arm - seat, 0.08f}, k_WoodDark);
        i_Chair.Box({side * 0.36f, 0.16f, -0.28f}, {0.16f, 0.08f, 0.16f}, k_Ink).Round(0.02f);
        i_Chair.Box({side * 0.36f, 0.16f, -0.365f}, {0.06f, 0.05f, 0.012f}, k_Chrome).Round(0);
    }
    // The feed, from behind the back into the floor.
    i_Chair.Pipe({{0.25f, 1.7f, 0.48f}, {0.3f, 1.0f, 0.56f}, {0.3f, 0.08f, 0.62f}}, 0.05f, k_Ink);
    i_Chair.Box({0, 0.05f, 0}, {1.5f, 0.1f, 1.5f}, k_Rubber).Round(0.03f);
}

/// The mat under the chair: a rubber square in yellow and black warning stripes.
void mat(const Model& i_Set) {
    const Vec2 at{Set::k_Chair.x, Set::k_Chair.z};
    for (const float dz : {-1.1f, 1.1f}) HazardStripe(i_Set, at + Vec2(-1.1f, dz), at + Vec2(1.1f, dz), 0.22f);
    for (const float dx : {-1.1f, 1.1f}) HazardStripe(i_Set, at + Vec2(dx, -1.1f), at + Vec2(dx, 1.1f), 0.22f);
}

/// A cable that lies along the floor and climbs the wall to the box.
void feed(const Model& i_Set) {
    const Vec3 box = Set::k_PowerBox;
    const Vec3 chair = Set::k_Chair + Vec3(0.3f, 0.04f, 0.62f);
    i_Set.Pipe({chair,
                {chair.x, 0.04f, box.z - 0.12f},
                {box.x + 0.3f, 0.04f, box.z - 0.12f},
                {box.x + 0.3f, box.y - 0.7f, box.z - 0.12f}},
               0.05f, k_Ink);
    i_Set.Box({box.x, box.y, box.z - 0.03f}, {1.24f, 1.5f, 0.06f}, k_SteelDark).Round(0.03f);
}

/// Where the guard on duty throws the switch: a console of dials and buttons with a great lever.
void controlDesk(const Model& i_Desk) {
    i_Desk.Box({0, 0.45f, 0}, {1.7f, 0.9f, 0.8f}, k_Steel).Round(0.05f).Solid();
    const Model top = i_Desk.At({0, 0.9f, 0}, Vec3(-20, 0, 0));
    top.Box({0, 0.03f, 0}, {1.6f, 0.06f, 0.7f}, k_SteelDark).Round(0.03f);
    for (float x = -0.6f; const Color& color : {k_Danger, k_Reward, k_Go, k_Water}) {
        top.Cylinder({x, 0.08f, -0.15f}, 0.06f, 0.05f, color).Glow(0.6f);
        x += 0.2f;
    }
    for (const float x : {0.3f, 0.6f}) {
        top.Cylinder({x, 0.075f, 0.05f}, 0.12f, 0.03f, k_Paper).Glow(0.3f);
        top.Tube({x, 0.095f, 0.05f}, {x + 0.06f, 0.095f, -0.04f}, 0.012f, k_Danger);
    }
    // The lever, thrown up: the power is off.
    i_Desk.Box({0.45f, 1.25f, 0.32f}, {0.4f, 0.7f, 0.16f}, k_SteelDark).Round(0.04f);
    i_Desk.Tube({0.45f, 1.2f, 0.22f}, {0.45f, 1.62f, 0.05f}, 0.035f, k_Chrome);
    i_Desk.Rod({0.33f, 1.62f, 0.05f}, {0.57f, 1.62f, 0.05f}, 0.05f, k_Danger);
    i_Desk.Text("ON", {0.45f, 1.05f, 0.235f}, 0.1f, k_Danger);
    Props::Mug(i_Desk.At({-0.7f, 0.92f, 0.2f}), k_Paper);
}

/// The window onto the witnesses' room, dim behind its glass, with its blinds half down.
void viewingWindow(const Model& i_Wall) {
    constexpr Vec2 k_Size{2.1f, 1.1f};
    i_Wall.Box({0, 0, 0.02f}, {k_Size.x + 0.24f, k_Size.y + 0.24f, 0.1f}, k_SteelDark).Round(0.04f);
    i_Wall.Panel({0, 0, -0.04f}, k_Size, Color::Hex(0x2c3d5a)).Glow(0.5f);
    for (float y = 0.5f; y > 0.1f; y -= 0.08f)
        i_Wall.Box({0, y, -0.06f}, {k_Size.x - 0.04f, 0.05f, 0.01f}, k_Paper).Round(0).Glow(0.2f);
    i_Wall.Panel({0.3f, -0.15f, -0.07f}, {1.4f, 0.5f}, k_White.WithAlpha(0.12f));
    i_Wall.Box({0, -k_Size.y / 2 - 0.14f, -0.1f}, {k_Size.x + 0.3f, 0.06f, 0.2f}, k_Steel).Round(0.02f);
}

void hangingLamp(const Model& i_Set) {
    const Vec3 at = Set::k_Chair + Vec3(0, 3.7f, -0.3f);
    i_Set.Tube(at + Vec3(0, 0.25f, 0), at + Vec3(0, 1.4f, 0), 0.015f, k_Ink);
    i_Set.Cone(at, 0.36f, 0.1f, 0.28f, k_GuardDark).Sides(24);
    i_Set.Ball(at + Vec3(0, -0.1f, 0), 0.1f, k_Lamp).Glow();
}

void dressWalls(const Model& i_Set) {
    const float back = Set::k_Area.Max.y, west = Set::k_Area.Min.x, east = Set::k_Area.Max.x;
    const Model north = i_Set.At({0, 0, back});
    // Both aside from the middle of the views, where the countdown hangs: the box's as a plate on the wall just over
    // it, no wider than the box, so that its close-up shows all of it below the line that says to tap it, at any shape
    // of screen; and the chair's over the viewing window.
    Props::Sign(north.At({Set::k_PowerBox.x, 2.32f, 0}), "⚡ HIGH VOLTAGE ⚡", k_Danger, 0.095f);
    Props::Sign(north.At({2.35f, 2.85f, 0}), "HIGH VOLTAGE", k_Ink, 0.3f);
    viewingWindow(north.At({2.35f, 1.75f, 0}));
    Props::Clock(north.At({Set::k_Chair.x, 2.65f, 0}));
    Props::WallLamp(north.At({-0.95f, 2.2f, 0}), k_Danger);
    Props::WallPipe(north.At({0, 4.2f, 0}), 7);
    Props::Vent(north.At({-3, 3.6f, 0}));

    Props::Poster(i_Set.At({west, 1.9f, -0.6f}, -90), "⚡", "DO NOT TOUCH", k_Reward);
    Props::FireExtinguisher(i_Set.At({west, 1.1f, 3.4f}, -90));
    Props::Poster(i_Set.At({east, 1.9f, 3.3f}, 90), "🤫", "SILENCE", k_Sky);
    Props::WallLamp(i_Set.At({east, 2.5f, 0.3f}, 90));
    Props::Sign(i_Set.At({east, 2.55f, Set::k_Door.z}, 90), "EXIT", k_Go, 0.22f);
}

void furniture(const Model& i_Set) {
    const float west = Set::k_Area.Min.x, east = Set::k_Area.Max.x;
    controlDesk(i_Set.At({west + 0.45f, 0, 1.9f}, 90));
    for (const float z : {0.9f, 2.6f}) Props::Bench(i_Set.At({east - 0.5f, 0, z}, 90), 1.4f);
    Props::Bin(i_Set.At({east - 0.4f, 0, 4}));
    Props::Table(i_Set.At({west + 0.6f, 0, -2.2f}, 90), {1, 0.7f}, k_Steel);
    Props::Books(i_Set.At({west + 0.6f, Props::k_TableHeight, -2.3f}, 70));
    Props::Crate(i_Set.At({-2.8f, 0, 3.7f}, 8), 0.7f);
}

} // namespace

ChairRoom BuildChairRoom(SceneObject& i_Parent) {
    const Model set;
    const Rect area = Set::k_Area;
    Floor(set, area, k_Tiles);
    Wall(set, {area.Min.x, area.Max.y}, area.Max, k_Walls);
    Wall(set, area.Min, {area.Min.x, area.Max.y + k_Walls.Thickness}, k_Walls);
    const float doorFar = Set::k_Door.z + 1.1f, doorNear = Set::k_Door.z - 1.1f;
    Wall(set, {area.Max.x, area.Max.y + k_Walls.Thickness}, {area.Max.x, doorFar}, k_Walls);
    Doorway(set, {area.Max.x, doorFar}, {area.Max.x, doorNear}, 1.4f, k_Walls);
    Wall(set, {area.Max.x, doorNear}, {area.Max.x, area.Min.y}, k_Walls);
    // The corridor beyond the door, which the prisoner runs into.
    Floor(set, {{area.Max.x, doorNear}, {area.Max.x + 4, doorFar}}, k_CorridorFloor);
    chair(set.At(Set::k_Chair));
    mat(set);
    feed(set);
    hangingLamp(set.Shadowless());
    dressWalls(set);
    furniture(set);
    return {set.Build(i_Parent, "ChairRoom")};
}

} // namespace Cellblock
