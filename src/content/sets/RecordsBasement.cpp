#include "content/sets/RecordsBasement.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Lighting.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "engine/render/Light.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;
using Basement = RecordsBasement;

constexpr float k_West = Basement::k_Floor.Min.x, k_East = Basement::k_Floor.Max.x;
constexpr float k_South = Basement::k_Floor.Min.y, k_North = Basement::k_Floor.Max.y;
constexpr WallStyle k_Walls{.Upper = Color::Hex(0xd9d4c6), .Lower = k_WallTrim};
constexpr float k_LowWall = 0.9f; ///< metres: the south wall, between the camera and the player
constexpr float k_ShelfHeight = 1.9f; ///< metres
constexpr Color k_Soil = Color::Hex(0x3a3345);
constexpr Color k_Binders[] = {k_Danger, k_Guard, k_Reward, k_Leaf, k_Purple, k_Paper, k_Prisoner};

/// A steel rack of files along x, from end to end, with binders and archive boxes on its four boards. It is as deep as
/// the rows are, and solid.
void fileShelf(const Model& i_Model, float i_Length, int i_Seed) {
    const float half = i_Length / 2, depth = Basement::k_ShelfDepth;
    const int bays = std::max(1, RoundToInt(i_Length / 1.4f));
    for (int i = 0; i <= bays; ++i) {
        const float x = i_Length * float(i) / float(bays) - half;
        for (const float z : {-depth / 2 + 0.03f, depth / 2 - 0.03f})
            i_Model.Box({x, k_ShelfHeight / 2, z}, {0.05f, k_ShelfHeight, 0.05f}, k_Steel).Round(0);
    }
    constexpr float k_Boards[] = {0.1f, 0.62f, 1.14f, 1.66f};
    for (int level = 0; level < 4; ++level) {
        const float y = k_Boards[level];
        i_Model.Box({0, y, 0}, {i_Length, 0.04f, depth}, level == 3 ? k_Steel : k_SteelDark).Round(0);
        if (level == 3) {
            // Archive boxes on top, which is what the camera sees most of.
            for (float x = -half + 0.3f; x < half - 0.3f; x += 0.62f + 0.1f * float((i_Seed + int(x * 3)) % 3))
                i_Model
                    .Box({x, y + 0.15f, 0.03f * float(i_Seed % 3 - 1)}, {0.5f, 0.26f, depth - 0.14f},
                         (i_Seed + int(x * 5)) % 4 ? Color::Hex(0xdcb079) : k_Paper)
                    .Round(0.02f)
                    .Turn({0, float((i_Seed * 13 + int(x * 7)) % 11 - 5), 0});
            continue;
        }
        // Runs of binders and archive boxes, which differ from board to board and rack to rack.
        float x = -half + 0.08f;
        for (int run = 0; x < half - 0.3f; ++run) {
            const int pick = (i_Seed * 7 + level * 3 + run * 5) % 9;
            if (pick < 2) {
                const Vec3 box{0.42f, 0.3f, depth - 0.12f};
                i_Model.Box({x + box.x / 2, y + 0.02f + box.y / 2, 0}, box, Color::Hex(0xdcb079)).Round(0.01f);
                i_Model.Box({x + box.x / 2, y + 0.19f, 0}, {0.2f, 0.08f, depth - 0.1f}, k_Paper).Round(0);
                x += box.x + 0.04f;
            } else {
                const float width = 0.22f + 0.06f * float(pick % 3);
                const float height = 0.36f + 0.04f * float(pick % 2);
                i_Model
                    .Box({x + width / 2, y + 0.02f + height / 2, 0}, {width, height, depth - 0.1f},
                         k_Binders[std::size_t(pick) % std::size(k_Binders)])
                    .Round(0);
                x += width + 0.02f;
            }
        }
    }
    i_Model.Block({0, k_ShelfHeight / 2, 0}, {i_Length, k_ShelfHeight, depth});
}

void shelves(const Model& i_Set) {
    int seed = 0;
    const auto row = [&](float i_X, float i_From, float i_To) {
        fileShelf(i_Set.At({i_X, 0, (i_From + i_To) / 2}, 90), i_To - i_From, ++seed);
    };
    const float west = Basement::k_ShelfRows[0];
    row(west, Basement::k_ShelvesSouth, Basement::k_GapSouth);
    row(west, Basement::k_GapNorth, Basement::k_ShelvesNorth);
    for (const float x : {Basement::k_ShelfRows[1], Basement::k_ShelfRows[2]}) {
        row(x, Basement::k_ShelvesSouth, 7.5f);
        row(x, 7.5f, Basement::k_ShelvesNorth);
    }
    // Labels on the rows' south ends, where the camera sees them.
    for (int i = 0; i < 3; ++i)
        Props::Sign(i_Set.At({Basement::k_ShelfRows[i], 1.55f, Basement::k_ShelvesSouth - 0.01f}),
                    std::string(1, char('A' + i)), k_Reward, 0.22f);
}

void walls(const Model& i_Set) {
    Floor(i_Set, Basement::k_Floor, k_CorridorFloor);
    const float thick = k_Walls.Thickness;
    const float door = Basement::k_LoadingDoor.x, doorHalf = Basement::k_LoadingDoorWidth / 2;
    // The north wall, with the loading door's opening near its east end: the doorway's opening is in its middle.
    const float doorwayFrom = 2 * door - (k_East + thick);
    Wall(i_Set, {k_West - thick, k_North}, {doorwayFrom, k_North}, k_Walls);
    Doorway(i_Set, {doorwayFrom, k_North}, {k_East + thick, k_North}, Basement::k_LoadingDoorWidth, k_Walls);
    const float stairs = Basement::k_Stairs.z;
    Doorway(i_Set, {k_West, k_South - thick}, {k_West, 2 * stairs + thick}, 1.2f, k_Walls);
    Wall(i_Set, {k_West, 2 * stairs + thick}, {k_West, k_North}, k_Walls);
    Wall(i_Set, {k_East, k_North}, {k_East, k_South - thick}, k_Walls);
    Wall(i_Set, {k_East + thick, k_South}, {k_West - thick, k_South},
         {.Height = k_LowWall, .Upper = k_Walls.Upper, .Lower = k_Walls.Lower, .Trim = k_Walls.Trim});
    // The stairs' door, shut behind him.
    SteelDoor(i_Set.At({k_West - thick / 2, 0, stairs + 0.6f}, 90), 1.2f, k_SteelDark);
    Props::Sign(i_Set.At({k_West, 2.55f, stairs}, -90), "STAIRS", k_Go, 0.18f);

    // The ramp beyond the loading door, under the night sky.
    Ground(i_Set, {{door - 1.6f, k_North + thick}, {door + 1.6f, k_North + 4}}, k_Asphalt);
    HazardStripe(i_Set, {door - doorHalf, k_North - 0.35f}, {door + doorHalf, k_North - 0.35f});
    Props::Sign(i_Set.At({door, 2.62f, k_North}), "LOADING", k_Reward, 0.22f);
}

/// The boiler in the north-west corner: a fat drum with its fire window, gauges and pipes up to the ceiling.
void boiler(const Model& i_Set) {
    const Model at = i_Set.At({-5.9f, 0, 16.95f});
    at.Cylinder({0, 1.05f, 0}, 0.85f, 2.1f, Color::Hex(0xc44a3c)).Solid();
    at.Lathe({0, 2.1f, 0}, {{0.85f, 0}, {0.7f, 0.25f}, {0.3f, 0.38f}, {0, 0.4f}}, Shade(Color::Hex(0xc44a3c), 0.8f));
    for (const float y : {0.35f, 1.05f, 1.75f}) at.Torus({0, y, 0}, 0.86f, 0.03f, k_SteelDark).Sides(20);
    at.Box({0, 0.55f, -0.84f}, {0.5f, 0.34f, 0.06f}, k_SteelDark);
    at.Panel({0, 0.55f, -0.875f}, {0.38f, 0.22f}, Color::Hex(0xffa13d)).FadeDown(k_Danger).Glow();
    const Model gauge = at.At({0.45f, 1.45f, -0.74f}, -30);
    gauge.Cylinder({}, 0.13f, 0.06f, k_Chrome).Turn({90, 0, 0});
    gauge.Disc({0, 0, -0.035f}, 0.1f, k_Paper).Turn({-90, 0, 0}).Glow(0.4f);
    gauge.Box({0.03f, 0.03f, -0.04f}, {0.012f, 0.08f, 0.005f}, k_Danger).Turn({0, 0, -40});
    at.Pipe({{0.3f, 2.3f, 0}, {0.3f, 2.75f, 0}, {1.6f, 2.75f, 1.2f}}, 0.09f, k_Steel);
    at.Pipe({{-0.3f, 2.3f, 0.2f}, {-0.3f, 3, 0.2f}}, 0.11f, k_SteelDark);
    at.Pipe({{0.7f, 0.5f, -0.3f}, {1.4f, 0.5f, -0.3f}, {1.4f, 0.5f, 1.3f}}, 0.07f, k_Reward);
    Props::WallPipe(i_Set.At({-1.6f, 2.75f, k_North}), 7.6f, k_Steel);
    Props::WallPipe(i_Set.At({-2.6f, 2.2f, k_North}), 5.2f, k_Danger);
    Props::WallPipe(i_Set.At({k_West, 2.75f, 10}, -90), 12, k_Steel);
}

/// The steel drum where the old papers wait to be burnt.
void bin(const Model& i_Set) {
    const Model at = i_Set.At(Basement::k_Bin);
    at.Cylinder({0, 0.45f, 0}, 0.38f, 0.9f, k_SteelDark).Solid();
    for (const float y : {0.2f, 0.55f, 0.88f}) at.Torus({0, y, 0}, 0.385f, 0.02f, k_Steel).Sides(16);
    for (int i = 0; i < 5; ++i)
        at.Box({0.16f * float(i - 2), 0.96f, 0.05f * float(i % 3 - 1)}, {0.26f, 0.03f, 0.34f}, k_Paper)
            .Turn({float(i * 9 - 18), float(i * 37), float(i * 13 - 20)});
    at.Box({0.2f, 1.0f, -0.12f}, {0.22f, 0.02f, 0.3f}, Color::Hex(0xf5e9b8)).Turn({14, 30, -8});
    Props::Sign(i_Set.At({Basement::k_Bin.x, 1.7f, k_North}), "TO BURN", k_Danger, 0.18f);
    Props::Carton(i_Set.At(Basement::k_Bin + Vec3(-0.9f, 0, 0.5f), 12), {0.55f, 0.4f, 0.45f});
}

/// The guard post in the south-east corner: a desk with a monitor, his chair, his mug and the key board.
void guardPost(const Model& i_Set) {
    const Vec3 desk = Basement::k_GuardPost;
    Props::Table(i_Set.At(desk, 90), {1.4f, 0.7f}, k_Steel);
    Props::Chair(i_Set.At(desk + Vec3(-0.75f, 0, 0), 90), k_GuardDark);
    const Model screen = i_Set.At(desk + Vec3(0.15f, 0.78f, 0.2f), -90);
    screen.Box({0, 0.22f, 0}, {0.55f, 0.38f, 0.08f}, k_Ink).Round(0.03f);
    screen.Panel({0, 0.22f, -0.045f}, {0.47f, 0.3f}, Color::Hex(0x5fd0c0)).FadeDown(Color::Hex(0x2a6f9e)).Glow();
    screen.Box({0, 0.02f, 0}, {0.2f, 0.04f, 0.16f}, k_Ink);
    Props::Mug(i_Set.At(desk + Vec3(0.1f, 0.76f, -0.35f)), k_Reward);
    Props::Books(i_Set.At(desk + Vec3(0.2f, 0.76f, -0.1f), 80));
    Props::Sign(i_Set.At({k_East, 2.3f, desk.z}, 90), "GUARD POST", k_Guard, 0.17f);
    Props::NoticeBoard(i_Set.At({k_East, 1.5f, 3.2f}, 90));
    Props::Clock(i_Set.At({k_East, 2.4f, 4.7f}, 90));
}

/// Stacks and odds and ends that say it is a store of old files.
void clutter(const Model& i_Set) {
    const struct {
        Vec3 At;
        float Yaw;
        Vec3 Size;
    } k_Cartons[] = {{{6.2f, 0, 16.9f}, 8, {0.7f, 0.5f, 0.6f}},         {{6.25f, 0.5f, 16.85f}, -6, {0.6f, 0.4f, 0.5f}},
                     {{6.3f, 0, 15.9f}, -12, {0.6f, 0.45f, 0.5f}},      {{-6.4f, 0, 4.2f}, 4, {0.6f, 0.45f, 0.5f}},
                     {{-6.45f, 0.45f, 4.2f}, -9, {0.5f, 0.35f, 0.45f}}, {{2.9f, 0, 17.3f}, 20, {0.6f, 0.4f, 0.5f}}};
    for (const auto& carton : k_Cartons) Props::Carton(i_Set.At(carton.At, carton.Yaw), carton.Size);
    Props::Crate(i_Set.At({6.2f, 0, 14.8f}, 10), 0.8f);
    Props::FireExtinguisher(i_Set.At({k_West, 1.1f, 12.4f}, -90));
    Props::Vent(i_Set.At({-3.6f, 2.4f, k_North}));
    Props::Poster(i_Set.At({2.4f, 1.7f, k_North}), "🚭", "NO SMOKING", k_Danger);
    Props::Sign(i_Set.At({-1.2f, 2.6f, k_North}), "RECORDS", k_Paper, 0.22f);
    Props::Bin(i_Set.At({-6.5f, 0, 0.5f}));
    Props::MopBucket(i_Set.At({6.3f, 0, 6.6f}, -40));
    // A ladder against the east row, and loose files dropped on the floor.
    const Model ladder = i_Set.At({3.95f, 0, 9.4f}, 90);
    for (const float side : {-0.22f, 0.22f}) ladder.Tube({side, 0, 0.15f}, {side, 1.9f, -0.02f}, 0.025f, k_Reward);
    ladder.Block({0, 0.95f, 0.07f}, {0.5f, 1.9f, 0.2f});
    for (int i = 1; i < 6; ++i)
        ladder.Tube({-0.22f, 0.32f * float(i), 0.15f - 0.028f * float(i)},
                    {0.22f, 0.32f * float(i), 0.15f - 0.028f * float(i)}, 0.02f, k_Reward);
    for (const Vec3& sheet : {Vec3(-1.4f, 0.006f, 5.1f), Vec3(2.2f, 0.006f, 12.6f), Vec3(-5.1f, 0.006f, 10.2f)})
        i_Set.Patch(sheet, {0.22f, 0.3f}, k_Paper).Turn({0, sheet.x * 40, 0});
}

/// What the camera sees over the walls: the hall at the stairs' foot to the south, the stairwell to the west, the
/// loading yard under the night sky to the north, and the boiler house's concrete to the east.
void grounds(const Model& i_Set) {
    constexpr float k_Far = 60;
    const float thick = k_Walls.Thickness;
    const float door = Basement::k_LoadingDoor.x;
    const float south = k_South - thick, west = k_West - thick, east = k_East + thick, north = k_North + thick;
    const Model far = i_Set.Shadowless();
    // The hall, with a low wall to its south and a few things stored along it, all lower than a metre.
    DistantGround(far, {{west, -7}, {east, south}}, k_CorridorAlt);
    HazardStripe(far, {west, -0.9f}, {east, -0.9f}, 0.16f);
    Wall(far, {east + 5, -7}, {west - 5, -7}, {.Height = k_LowWall, .Upper = k_Walls.Upper, .Lower = k_Walls.Lower});
    Props::Crate(far.At({3.2f, 0, -3.6f}, 12), 0.8f);
    Props::Carton(far.At({4.2f, 0, -3.3f}, -8), {0.6f, 0.45f, 0.5f});
    Props::Carton(far.At({-2.4f, 0, -4.2f}, 20), {0.7f, 0.5f, 0.6f});
    Props::MopBucket(far.At({-5, 0, -2.6f}, 30));
    // The stairwell: a flight coming down from the north to the door at the stairs' foot, railed on its open side.
    DistantGround(far, {{west - 5, -7}, {west, north + 4}}, k_Concrete);
    constexpr int k_Steps = 12;
    for (int i = 0; i < k_Steps; ++i) {
        const float z = 2.5f + 0.45f * float(i), height = 0.2f * float(i + 1);
        far.Box({west - 1, height / 2, z}, {1.5f, height, 0.45f}, i % 2 ? k_Concrete : Shade(k_Concrete, 0.92f))
            .Round(0);
    }
    far.Tube({west - 1.8f, 1, 2.4f}, {west - 1.8f, 3.4f, 2.5f + 0.45f * k_Steps}, 0.04f, k_Reward);
    // The yard beyond the loading door: asphalt, bays, a lorry backed up to the ramp and a lamp over it.
    DistantGround(far, {{west, north}, {door - 1.6f, north + 12}}, k_Asphalt);
    DistantGround(far, {{door + 1.6f, north}, {east + 8, north + 12}}, k_Asphalt);
    DistantGround(far, {{door - 1.6f, k_North + 4}, {door + 1.6f, north + 12}}, k_Asphalt);
    for (const float x : {-4.f, -1.f, 8.f, 11.f}) Stripe(far, {x, north + 1}, {x, north + 5}, 0.12f, k_Paper);
    const Model lorry = far.At({door + 3.6f, 0, north + 4.5f});
    lorry.Box({0, 1.7f, 0}, {2.3f, 2.4f, 4.2f}, k_Paper).Round(0.08f);
    lorry.Box({0, 1.7f, -2.12f}, {2.1f, 2.2f, 0.05f}, Shade(k_Paper, 0.85f)).Round(0);
    lorry.Box({0, 0.45f, 0}, {2.2f, 0.3f, 4}, k_SteelDark).Round(0);
    for (const float z : {-1.3f, 1.3f})
        for (const float x : {-1.05f, 1.05f}) lorry.Cylinder({x, 0.38f, z}, 0.38f, 0.3f, k_Ink).Turn({0, 0, 90});
    Props::LampPost(far.At({door - 2.8f, 0, north + 2.5f}, 180));
    Fence(far, {west, north + 12}, {east + 8, north + 12}, 3);
    // The boiler house's floor to the east, and earth beyond all of it.
    DistantGround(far, {{east, -7}, {east + 8, north}}, k_Concrete);
    for (const Rect& earth : {Rect{{-k_Far, -k_Far}, {k_Far, -7}}, Rect{{-k_Far, -7}, {west - 5, k_Far}},
                              Rect{{east + 8, -7}, {k_Far, k_Far}}, Rect{{west - 5, north + 12}, {east + 8, k_Far}},
                              Rect{{west - 5, north + 4}, {west, north + 12}}})
        DistantGround(far, earth, k_Soil);
}

} // namespace

RecordsBasement BuildRecordsBasement(SceneObject& i_Parent) {
    const Model set;
    walls(set);
    shelves(set);
    boiler(set);
    bin(set);
    guardPost(set);
    clutter(set);
    grounds(set);
    for (const auto& lamp : RecordsBasement::k_AlarmLamps) {
        // The housing; the bulb that blinks is the level's.
        const Model housing = set.At(lamp.At, lamp.Yaw).Shadowless();
        housing.Box({0, 0, -0.04f}, {0.34f, 0.34f, 0.08f}, k_SteelDark).Round(0.03f);
        housing.Box({0, -0.2f, -0.1f}, {0.1f, 0.08f, 0.12f}, k_SteelDark);
    }
    for (const float z : {5.f, 12.f}) Props::WallLamp(set.At({k_West, 2.35f, z}, -90));
    Props::WallLamp(set.At({k_East, 2.35f, 12}, 90));
    SceneObject& root = set.Build(i_Parent, "RecordsBasement");

    SceneObject& night = AddSky(root, eTimeOfDay::Night);
    // One warm lamp over the middle of the rows: each lamp in view costs every pixel it reaches.
    AddLamp(night, {-1, 3.4f, 10}, 12, Color::Hex(0xffd08a)).m_Intensity = 1.4f;
    Animator& door = AddSwingDoor(root, "LoadingDoor", RecordsBasement::k_LoadingDoor, 0,
                                  {.Look = eDoorLook::Steel, .Width = RecordsBasement::k_LoadingDoorWidth});
    return {.Root = root, .LoadingDoor = door};
}

} // namespace Cellblock
