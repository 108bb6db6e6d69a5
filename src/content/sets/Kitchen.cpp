/*
 * Builds the canteen's kitchen as one fixed model, with separate objects for the belt, the door,
 * the pill bottle and the lamp. BuildKitchen passes one Model through the add functions, which
 * place their parts in it, and builds it as "Room" once they are done. The belt's ribs go into a
 * model of their own, so that a ConveyorBelt component can shift them while the frame stays put;
 * SetBeltSpeed reaches that component through the returned struct. The low-wall flag steers the
 * south wall, what hangs on it and the bottle's place, which must agree.
 */
#include "content/sets/Kitchen.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/KitchenProps.h"
#include "content/kit/Lighting.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

// A Rect holds (x, z), so its y is the room's z here.
constexpr float k_West = Kitchen::k_Floor.Min.x, k_East = Kitchen::k_Floor.Max.x, k_South = Kitchen::k_Floor.Min.y;
constexpr float k_DoorWidth = 1.4f;
constexpr float k_RibSpacing = 0.3f; ///< metres between the belt's ribs
constexpr Color k_Tile = Color::Hex(0xe4eef0), k_TileAlt = Color::Hex(0xd2e0e4);
constexpr Color k_Rubber = Color::Hex(0x3a3f4f), k_Rib = Color::Hex(0x4d5366);
constexpr WallStyle k_Walls{.Height = Kitchen::k_WallHeight,
                            .Upper = Color::Hex(0xf1efe8),
                            .Lower = Color::Hex(0x7cc0c9),
                            .Trim = Color::Hex(0x4e97a3)};

/// Runs the ribs of the belt along +x and wraps them round by one spacing, so that they seem to run on for ever.
class ConveyorBelt final : public Component {
public:
    float m_Speed = 0; ///< metres a second

protected:
    void OnUpdate() override {
        // The ribs are evenly spaced, so a jump of one spacing can't be seen: 0.29 + 0.02 gives
        // 0.31, which wraps to 0.01. fmod keeps the sign, so a westward belt runs through 0 to
        // -0.3 in the same way.
        m_Offset = std::fmod(m_Offset + m_Speed * Time::Delta(), k_RibSpacing);
        // Overwrites the whole local position, which works because the ribs' own places are in
        // their model and the belt object needs no offset.
        Object().SetLocalPosition({m_Offset, 0, 0});
    }

private:
    float m_Offset = 0;
};

// The west wall comes in three pieces round the doorway: with the door at z -2.6 and a half width
// of 0.7, the gap runs from -3.3 to -1.9. The north side gets no wall, as the room is open to the
// counter there.
void addRoom(const Model& i_Set, bool i_IsBackLow) {
    const Rect area = Kitchen::k_Floor;
    const float south = area.Min.y, north = area.Max.y, door = Kitchen::k_Door.z, half = k_DoorWidth / 2;
    Floor(i_Set, area, {k_Tile, k_TileAlt, 0.5f});
    Wall(i_Set, {k_West, south}, {k_West, door - half}, k_Walls);
    Doorway(i_Set, {k_West, door - half}, {k_West, door + half}, k_DoorWidth, k_Walls);
    Wall(i_Set, {k_West, door + half}, {k_West, north}, k_Walls);
    Wall(i_Set, {k_East, north}, {k_East, south}, k_Walls);
    // A copy, so that the side walls keep their full height.
    WallStyle back = k_Walls;
    if (i_IsBackLow) back.Height = 1;
    Wall(i_Set, {k_East + 0.24f, south}, {k_West - 0.24f, south}, back);
    HazardStripe(i_Set, {k_West + 0.2f, door - 0.8f}, {k_West + 0.2f, door + 0.8f});
    Props::Sign(i_Set.At({k_West, 2.75f, door}, -90), "EXIT", k_Go, 0.26f);
    // The corridor beyond the door, and the yard behind the east wall.
    Ground(i_Set, {{k_West - 6, south}, {k_West - 0.24f, north}}, k_Corridor);
    DistantGround(i_Set, {{k_East + 0.24f, south - 6}, {k_East + 12, north}}, k_Concrete);
}

/// The belt on its steel frame, with a hatch at each end where it runs through the wall.
SceneObject& addConveyor(const Model& i_Set, SceneObject& i_Root) {
    const float z = Kitchen::k_BeltZ, top = Kitchen::k_BeltTop, width = Kitchen::k_BeltWidth;
    const float length = Kitchen::k_BeltEast - Kitchen::k_BeltWest,
                middle = (Kitchen::k_BeltEast + Kitchen::k_BeltWest) / 2;
    i_Set.Box({middle, top - 0.06f, z}, {length, 0.12f, width + 0.08f}, k_Steel).Round(0.02f).Solid();
    i_Set.Box({middle, top - 0.01f, z}, {length, 0.02f, width}, k_Rubber).Round(0);
    for (const float side : {-1.f, 1.f}) {
        i_Set.Box({middle, top + 0.05f, z + side * (width / 2 + 0.03f)}, {length, 0.1f, 0.04f}, k_Chrome)
            .Round(0.015f)
            .Solid();
        // Legs stand every 1.4 m, starting 0.7 m in from the west end. They are top - 0.12 tall
        // and centred at half that, so they reach from the floor to the frame's underside.
        for (float x = Kitchen::k_BeltWest + 0.7f; x < Kitchen::k_BeltEast; x += 1.4f)
            i_Set.Box({x, (top - 0.12f) / 2, z + side * (width / 2 - 0.02f)}, {0.07f, top - 0.12f, 0.07f}, k_SteelDark)
                .Round(0);
    }
    i_Set.Box({middle, 0.3f, z}, {length, 0.04f, width - 0.1f}, k_SteelDark).Round(0);
    for (const float end : {k_West, k_East}) {
        // The sign of x picks the turn, so the room must straddle x = 0. In the hatch's frame -z
        // points into the room, and the dark panel and the strips each lie a little further out
        // than the layer behind them.
        const Model hatch = i_Set.At({end, 0, z}, end < 0 ? -90.f : 90.f);
        hatch.Box({0, top + 0.3f, -0.05f}, {width + 0.5f, 0.8f, 0.1f}, k_SteelDark).Round(0.04f);
        hatch.Panel({0, top + 0.25f, -0.11f}, {width + 0.2f, 0.5f}, Color::Hex(0x141824));
        // Five strips 0.16 wide at steps of 0.18 leave gaps of 0.02 and span 0.88, just inside the
        // panel's 0.9.
        for (int i = 0; i < 5; ++i)
            hatch.Box({-0.36f + 0.18f * float(i), top + 0.26f, -0.13f}, {0.16f, 0.46f, 0.01f}, k_Danger.WithAlpha(0.8f))
                .Round(0);
        HazardStripe(hatch, {-0.6f, -0.2f}, {0.6f, -0.2f}, 0.2f);
    }
    // The ribs are one model, shifted along by the belt's driver.
    const Model ribs;
    for (float x = Kitchen::k_BeltWest; x <= Kitchen::k_BeltEast; x += k_RibSpacing)
        ribs.Box({x, top + 0.003f, z}, {0.05f, 0.012f, width - 0.04f}, k_Rib).Round(0).NoShadow();
    SceneObject& belt = ribs.Build(i_Root, "Belt");
    // SetBeltSpeed requires this component on the returned object.
    belt.Add<ConveyorBelt>();
    return belt;
}

// World x is the negative of the wall's x, and a negative z stands out into the room: the sink at
// 1.6 is at world x -1.6.
void addSouthWall(const Model& i_Set, bool i_IsBackLow) {
    // Seen from the north: the wall's own x runs westwards.
    const Model wall = i_Set.At({0, 0, k_South}, 180);
    Props::Shelves(wall.At({-4.6f, 0, -0.3f}));
    Props::Fridge(wall.At({-2.55f, 0, -0.4f}));
    Props::Stove(wall.At({-0.9f, 0, -0.4f}));
    Props::Pot(wall.At({-1.2f, Props::k_CounterHeight + 0.03f, -0.5f}), 0.2f);
    Props::Pot(wall.At({-0.6f, Props::k_CounterHeight + 0.03f, -0.28f}), 0.15f, k_Danger);
    Props::SteelCounter(wall.At({1.05f, 0, -0.4f}), {2.2f, 0.75f});
    Props::Pot(wall.At({0.35f, Props::k_CounterHeight, -0.45f}), 0.17f, k_Guard);
    Props::Shelves(wall.At({4.6f, 0, -0.3f}));
    // What stands on the floor is placed by now; the rest hangs higher than a low wall can carry.
    if (i_IsBackLow) return;
    // What hangs on the wall, over the counters.
    Props::CookerHood(wall.At({-0.9f, 1.75f, -0.4f}));
    Props::Sink(wall.At({1.6f, 0.8f, 0}));
    Props::UtensilRail(wall.At({0.6f, 1.95f, 0}));
    Props::WallShelf(wall.At({2.4f, 1.45f, 0}), 1.6f);
    for (int i = 0; i < 3; ++i) Props::Pot(wall.At({1.85f + 0.36f * float(i), 1.45f, -0.14f}), 0.12f, k_Chrome);
    Props::Sign(wall.At({2.4f, 4.1f, 0}), "KITCHEN", k_Danger, 0.4f);
    Props::Poster(wall.At({-2.55f, 2.75f, 0}), "🧼", "WASH HANDS", k_Sky);
    Props::Clock(wall.At({1.1f, 3.3f, 0}));
    Props::Vent(wall.At({4.2f, 3.1f, 0}));
    Props::WallLamp(wall.At({-3.2f, 3.4f, 0}));
    Props::WallLamp(wall.At({2.4f, 3.4f, 0}));
}

/// Crates of vegetables and stacks of tins by the east wall; a bin and the mop by the door.
void addStores(const Model& i_Set) {
    Props::SteelCounter(i_Set.At({k_East - 0.4f, 0, -2.4f}, 90), {2.2f, 0.75f});
    const std::function<void(Model)> foods[] = {Props::Carrot, Props::Tomato, Props::Cucumber};
    for (int i = 0; i < 3; ++i) {
        // The crates sit at z -3.1, -2.4 and -1.7, spread evenly about the counter's middle.
        const Model crate = i_Set.At({k_East - 0.45f, Props::k_CounterHeight, -3.1f + 0.7f * float(i)}, 90, 0.55f);
        Props::Crate(crate);
        // The scale of 1 / 0.55 cancels the crate's, so the food keeps its own size while its
        // places shrink with the crate: steps of 0.25 become about 0.14 m.
        for (int j = 0; j < 3; ++j)
            foods[i](crate.At({-0.25f + 0.25f * float(j), 0.85f, 0.1f * float(j % 2)}, 20.f * float(j), 1 / 0.55f));
    }
    // Tins stacked three, two, one.
    const Model tins = i_Set.At({k_East - 0.7f, 0, -0.4f}, 90);
    // Each row starts half a step further in: the tins stand at -0.42, 0 and 0.42, then at -0.21
    // and 0.21, then at 0.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= 2 - row; ++i)
            Props::TinCan(tins.At({-0.21f * float(2 - row) + 0.42f * float(i), 0.2f * float(row), 0}, 90));
    Props::Crate(i_Set.At({k_East - 0.6f, 0, -6.6f}, 12, 0.7f));
    Props::Carton(i_Set.At({k_East - 0.55f, 0.56f, -6.6f}, 70));
    Props::Barrel(i_Set.At({k_West + 0.6f, 0, -6.7f}), k_Leaf);
    Props::Bin(i_Set.At({k_West + 0.5f, 0, -0.3f}));
    Props::MopBucket(i_Set.At({k_West + 0.5f, 0, -3.8f}, 40));
    Props::FireExtinguisher(i_Set.At({k_West, 1.1f, -4.0f}, -90));
    Props::Poster(i_Set.At({k_East, 2.4f, -4.2f}, 90), "🔪", "MIND YOUR FINGERS", k_Reward);
    Props::WallLamp(i_Set.At({k_West, 2.6f, -1.2f}, -90));
}

} // namespace

// The result holds references to objects under the new root, so it must not be used after they are
// destroyed.
Kitchen BuildKitchen(SceneObject& i_Parent, bool i_IsBackLow) {
    SceneObject& root = i_Parent.AddChild("Kitchen");
    const Model set;
    addRoom(set, i_IsBackLow);
    addSouthWall(set, i_IsBackLow);
    addStores(set);
    SceneObject& belt = addConveyor(set, root);
    set.Build(root, "Room");
    Animator& door = AddSwingDoor(root, "Door", Kitchen::k_Door, -90, {.Width = k_DoorWidth});
    // On its shelf, or without one on the counter below it.
    const Vec3 shelf =
        i_IsBackLow ? Vec3(-1.8f, Props::k_CounterHeight, k_South + 0.5f) : Vec3(-3.05f, 1.45f, k_South + 0.16f);
    // Both places follow addSouthWall: x -3.05 is 3.05 along the wall, near the end of the shelf
    // that spans 1.6 to 3.2 and clear of its pots; x -1.8 lies over the counter that spans -0.05
    // to 2.15.
    SceneObject& pills = AddProp(root, "PillBottle", Props::PillBottle, shelf, 180);
    AddLamp(root, {0, 3.2f, -4}, 7);
    return {.Root = root, .Belt = belt, .Door = door, .PillBottle = pills};
}

void SetBeltSpeed(const Kitchen& i_Kitchen, float i_Speed) {
    i_Kitchen.Belt.Require<ConveyorBelt>().m_Speed = i_Speed;
}

} // namespace Cellblock
