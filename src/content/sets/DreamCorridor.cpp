#include "content/sets/DreamCorridor.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Lighting.h"
#include "content/kit/Motions.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr Color k_Violet = Color::Hex(0x8a6ad8), k_VioletDark = Color::Hex(0x5b43a6), k_Plum = Color::Hex(0x3d2c78);
constexpr Color k_Lilac = Color::Hex(0xf1e9ff), k_Night = Color::Hex(0x2a1f5e);
constexpr float k_HalfWidth = DreamCorridor::k_HalfWidth, k_Start = DreamCorridor::k_StartZ;
constexpr float k_End = DreamCorridor::k_EndZ, k_Height = DreamCorridor::k_Height;
constexpr float k_Lean = 6; ///< degrees by which the whole hall, walls and vault, is knocked askew
constexpr WallStyle k_Walls{.Height = k_Height + 0.6f, .Upper = k_Violet, .Lower = k_VioletDark, .Trim = k_Pink};
constexpr FloorStyle k_Tiles{k_Lilac, k_Plum, 1};
constexpr float k_DoorWidth = 1.6f; ///< metres

std::vector<Vec2> starOutline(float i_Radius) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i)
        star.push_back(Vec2(Euler(0, 0, 36.f * float(i)) * k_Up) * (i % 2 ? 0.42f : 1.f) * i_Radius);
    return star;
}

/// Both long walls lean the same way, and the vault with them.
void hall(const Model& i_Set) {
    Floor(i_Set, {{-k_HalfWidth, k_Start}, {k_HalfWidth, k_End}}, k_Tiles);
    const Model left = i_Set.At({-k_HalfWidth, 0, 0}, Vec3(0, 0, -k_Lean));
    const Model right = i_Set.At({k_HalfWidth, 0, 0}, Vec3(0, 0, -k_Lean));
    Wall(left, {0, k_Start}, {0, k_End}, k_Walls);
    Wall(right, {0, k_End}, {0, k_Start}, k_Walls);
    Wall(i_Set, {k_HalfWidth + 1, k_Start}, {-k_HalfWidth - 1, k_Start}, k_Walls);
    Doorway(i_Set, {-k_HalfWidth - 1, k_End}, {k_HalfWidth + 1, k_End}, k_DoorWidth, k_Walls);

    const Model vault = i_Set.At({0, k_Height, 0}, Vec3(0, 0, -k_Lean)).Shadowless();
    const float length = k_End - k_Start;
    vault.Box({-0.5f, 0.2f, (k_Start + k_End) / 2}, {2 * k_HalfWidth + 3, 0.4f, length + 1}, k_Night).Round(0);
    for (float z = k_Start + 2; z < k_End; z += 4)
        vault.Box({-0.5f, -0.05f, z}, {2 * k_HalfWidth + 3, 0.2f, 0.35f}, k_VioletDark).Round(0);
    // Stars over the vault and high on the walls, each facing down or inwards.
    for (int i = 0; i < 34; ++i) {
        const float z = k_Start + 1 + float(i) * (length - 2) / 33;
        const float x = float((i * 7) % 9) / 8 * 2 * k_HalfWidth - k_HalfWidth - 0.5f;
        const float size = 0.14f + 0.06f * float(i % 3);
        vault.At({x, -0.02f, z}, Vec3(90, float(i * 37), 0)).Cutout({}, starOutline(size), 0.02f, k_Reward).Glow();
    }
    for (const float side : {-1.f, 1.f}) {
        const Model wall = side < 0 ? left : right;
        for (int i = 0; i < 12; ++i) {
            const float z = k_Start + 2.5f + float(i) * 3.3f + (side > 0 ? 1.6f : 0);
            const float y = 3.6f + 0.5f * float((i * 5) % 3);
            wall.At({-side * 0.01f, y, z}, Vec3(0, side * 90, float(i * 23)))
                .Cutout({}, starOutline(0.12f + 0.05f * float(i % 2)), 0.02f, i % 3 ? k_Reward : k_White)
                .Glow();
        }
    }
}

/// A clock as tall as a man, stopped at a quarter to, on each wall in turn.
void clocks(const Model& i_Set) {
    constexpr float k_Zs[] = {4.5f, 15, 25.5f, 34};
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        const Model wall = i_Set.At({side * k_HalfWidth, 0, 0}, Vec3(0, 0, -k_Lean));
        Props::Clock(
            wall.At({-side * 0.02f, 2.6f + 0.3f * float(i % 2), k_Zs[i]}, Vec3(0, side * 90, side * 14), 3.4f));
    }
}

/// Doors with nowhere to go, adrift in the air and turning slowly.
void floatingDoors(SceneObject& i_Root) {
    struct Drift {
        Vec3 At;
        Vec3 Turn;
        Color Paint;
    };
    constexpr Drift k_Drifts[] = {{{-1.35f, 2.2f, 10}, {8, 70, -24}, Color::Hex(0xffb347)},
                                  {{1.3f, 2.6f, 20.5f}, {-10, -65, 18}, Color::Hex(0x5fd3c6)},
                                  {{-1.2f, 2.8f, 29.5f}, {6, 60, 30}, Color::Hex(0xff8fb8)}};
    for (const Drift& drift : k_Drifts) {
        SceneObject& door = AddProp(
            i_Root, "FloatingDoor",
            [&drift](Model i_Model) {
                const Model leaf = i_Model.Shadowless().At({-0.55f, -1.1f, 0}, 0, 0.95f);
                SteelDoor(leaf, 1.15f, drift.Paint);
                leaf.Box({0.575f, 1.1f, 0.02f}, {1.35f, 2.45f, 0.06f}, k_Wood).Round(0.02f);
            },
            drift.At);
        door.SetLocalEuler(drift.Turn);
        auto& wobble = door.Add<Wobble>();
        wobble.m_Bob = {0, 0.18f, 0};
        wobble.m_Period = 3.2f;
        wobble.m_Spin = {0, 9, 0};
    }
}

/// His own bunk, tipped up beside the way out, with the blanket he went to sleep under. Near the start it stood in
/// the view as the fight turned to the thugs on its side.
void bunk(const Model& i_Set) {
    Props::Bunk(i_Set.At({1.45f, 0.5f, k_End - 3}, Vec3(-6, -20, 10)).Shadowless(), k_Prisoner, k_Guard);
}

/// The way out: a doorway full of light, and a sign. The hall has no lamps, which would cost more than the rest of it.
void exitGlow(const Model& i_Set) {
    const Model end = i_Set.At({0, 0, k_End + 0.3f}).Shadowless();
    end.Panel({0, 1.4f, 0.4f}, {k_DoorWidth, 2.8f}, k_Lamp).Glow();
    Props::Sign(i_Set.At({0, 3, k_End - 0.02f}), "WAKE UP", k_Go, 0.32f);
}

} // namespace

DreamCorridor BuildDreamCorridor(SceneObject& i_Parent) {
    SceneObject& root = i_Parent.AddChild("DreamCorridor");
    AddSky(root, eTimeOfDay::Dusk);
    const Model set;
    hall(set);
    clocks(set);
    bunk(set);
    exitGlow(set);
    set.Build(root, "Hall");
    floatingDoors(root);
    Animator& door = AddSwingDoor(root, "ExitDoor", {0, 0, k_End}, 0, {.Width = k_DoorWidth});
    return {.Root = root, .ExitDoor = door};
}

} // namespace Cellblock
