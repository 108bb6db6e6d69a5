/*
 * Builds the player's cell with the piece of corridor in front of it. The shell, furniture and
 * wall dressing are gathered into one Model and built as a single root object; the bunk, the door
 * and the two times of day become objects of their own beneath it, so that a level can outline,
 * move or switch them. Positions come from the constants in Cell, with the back wall at z = 3 and
 * the bars at z = -3. Day starts active and Night inactive.
 */
#include "content/sets/Cell.h"

#include "content/kit/Building.h"
#include "content/kit/Lighting.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "engine/render/Light.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_Side = Cell::k_Floor.Max.x, k_Back = Cell::k_Floor.Max.y, k_Front = Cell::k_Floor.Min.y;
constexpr float k_BarsHeight = 1.25f, k_DoorWidth = 1.4f, k_HeadRoom = 0.4f; // metres
constexpr Vec3 k_Window{0.55f, 2.3f, k_Back}, k_NightLamp{-1.75f, 2.85f, k_Back};
constexpr Vec2 k_WindowSize{1.4f, 1.05f};

// Seen from above, each wall is drawn with the space it faces on its right, and its thickness goes
// to the other side. The back wall is longer by one thickness at each end, to fill the corners.
void addShell(const Model& i_Set) {
    const WallStyle walls{.Height = 7.5f};
    const float outside = k_Side + walls.Thickness;
    Floor(i_Set, Cell::k_Floor, {Color::Hex(0xe2dacb), k_FloorAlt});
    Wall(i_Set, {-k_Side, k_Front}, {-k_Side, k_Back}, walls);
    Wall(i_Set, {-outside, k_Back}, {outside, k_Back}, walls);
    Wall(i_Set, {k_Side, k_Back}, {k_Side, k_Front}, walls);
    // The bars stop at x = -0.76 and start again at 0.76, which leaves the 1.4 m door a gap of
    // 0.06 m on either side.
    Bars(i_Set, {-k_Side, k_Front}, {-k_DoorWidth / 2 - 0.06f, k_Front}, k_BarsHeight);
    Bars(i_Set, {k_DoorWidth / 2 + 0.06f, k_Front}, {k_Side, k_Front}, k_BarsHeight);
    // Holds him a head's depth inside the bars: over his feet, his big head leans out as far again.
    for (const float side : {-1.f, 1.f})
        i_Set.Block({side * (k_Side + k_DoorWidth / 2) / 2, 1, k_Front + k_HeadRoom / 2},
                    {k_Side - k_DoorWidth / 2, 2, k_HeadRoom});

    Floor(i_Set, {{-8, -10}, {8, k_Front}}, k_CorridorFloor);
    // The corridor's walls carry on the line of the bars. They start at the outer faces of the
    // side walls, so they meet the cell without overlapping it.
    Wall(i_Set, {-8, k_Front}, {-outside, k_Front}, walls);
    Wall(i_Set, {outside, k_Front}, {8, k_Front}, walls);
    HazardStripe(i_Set, {-k_Side, k_Front - 0.24f}, {k_Side, k_Front - 0.24f});
    Stripe(i_Set, {-8, -5.5f}, {8, -5.5f}, 0.14f, k_Paper);
    Props::MopBucket(i_Set.At({-1.55f, 0, -3.95f}, 200));
    Props::Drain(i_Set.At({1.1f, 0, -4.5f}));
}

// Works in a frame whose y = 0 is near the rope's lowest point. The outlines have their top edge
// at y = 0 and hang down into negative y, so one offset of 0.04 puts all the pieces on the rope.
void addWashingLine(const Model& i_Set) {
    const Model line = i_Set.At({0, 3.72f, 2.6f}).Shadowless();
    line.Pipe({{-k_Side, 0.3f, 0}, {-1, 0.03f, 0}, {1, 0.03f, 0}, {k_Side, 0.3f, 0}}, 0.014f, k_WoodDark);
    const std::vector<Vec2> sock{{-0.07f, 0},    {0.07f, 0},     {0.07f, -0.24f},
                                 {0.18f, -0.3f}, {0.16f, -0.4f}, {-0.07f, -0.36f}};
    line.Cutout({-0.85f, 0.04f, 0}, sock, 0.04f, k_Danger).Glow(0.3f);
    line.Cutout({-0.52f, 0.04f, 0}, sock, 0.04f, k_Guard).Glow(0.3f);
    line.Cutout({0.15f, 0.04f, 0},
                {{-0.24f, 0},
                 {0.24f, 0},
                 {0.31f, -0.42f},
                 {0.05f, -0.45f},
                 {0, -0.26f},
                 {-0.05f, -0.45f},
                 {-0.31f, -0.42f}},
                0.04f, k_White)
        .Glow(0.4f);
    // The dots are placed in the rope's frame, not the cloth's: x = 0.02 is 0.13 left of the
    // middle of the cloth at 0.15. The small negative z brings them to the side that the viewer
    // sees.
    for (const Vec2& dot : {Vec2(0.02f, -0.08f), Vec2(0.27f, -0.07f), Vec2(-0.02f, -0.29f), Vec2(0.32f, -0.28f)})
        line.Egg({dot, -0.02f}, {0.09f, 0.09f, 0.02f}, k_Danger).Glow(0.3f);
    line.Cutout({0.95f, 0.04f, 0},
                {{-0.2f, 0},
                 {0.2f, 0},
                 {0.38f, -0.16f},
                 {0.28f, -0.27f},
                 {0.2f, -0.2f},
                 {0.2f, -0.52f},
                 {-0.2f, -0.52f},
                 {-0.2f, -0.2f},
                 {-0.28f, -0.27f},
                 {-0.38f, -0.16f}},
                0.04f, k_Prisoner)
        .Glow(0.3f);
    // One peg for each sock and two for each wider piece, at 0.15 ± 0.17 and 0.95 ± 0.15. They
    // don't follow the clothes, so move both together.
    for (const float x : {-0.85f, -0.52f, -0.02f, 0.32f, 0.8f, 1.1f})
        line.Box({x, 0.04f, 0}, {0.035f, 0.11f, 0.07f}, k_Wood).Round(0);
}

void addFurniture(const Model& i_Set) {
    Props::Toilet(i_Set.At(Cell::k_Toilet, 90));
    // onTable is nested in the table's frame, so the things on it keep their places when the table
    // is moved or turned.
    const Model table = i_Set.At(Cell::k_Table, -90), onTable = table.At({0, Props::k_TableHeight, 0});
    Props::Table(table, {1.3f, 0.72f});
    Props::FoodTray(onTable.At({0.28f, 0, -0.06f}, 8));
    Props::Mug(onTable.At({-0.15f, 0, -0.16f}), k_Guard);
    Props::Books(onTable.At({-0.42f, 0, 0.08f}));
    Props::Stool(table.At({0.1f, 0, -0.62f}));
    Props::Dumbbell(i_Set.At({-1.95f, 0, -0.05f}, 25));
    // One number sets both offset and turn: the first slab lies straight at z = 0.25, the second
    // at z = 0.45, a little to the right and turned by 12 degrees.
    for (const float z : {0.f, 0.2f})
        i_Set.Box({-1.55f + z / 3, 0.035f, 0.25f + z}, {0.34f, 0.07f, 0.15f}, k_Pink).Turn({0, 60 * z, 0});
    // The rug's layers lie 3 mm apart and the lowest 4 mm above the floor, since surfaces at the
    // same height would flicker.
    const Model rug = i_Set.At(Cell::k_Middle + Vec3(0, 0.004f, 0.3f), 4);
    rug.Patch({}, {1.7f, 1.25f}, k_WallTrim);
    rug.Patch({0, 0.003f, 0}, {1.52f, 1.07f}, Shade(k_WallLower, 1.15f));
    for (int i = -3; i <= 3; ++i) {
        const float along = float(i);
        for (const float side : {-1.f, 1.f}) {
            // For a negative i the remainder is -1, which still counts as true, so the two colours
            // alternate evenly across the middle.
            rug.Patch({0.2f * along, 0.006f, 0.38f * side}, Vec2(0.11f), i % 2 ? k_Paper : k_Reward).Turn({0, 45, 0});
            // These lie at the height of the rug's base, but start at x = 0.85, just where that
            // ends, so the two don't overlap.
            rug.Patch({0.9f * side, 0, 0.17f * along}, {0.1f, 0.05f}, k_Paper);
        }
    }
}

void dressWalls(const Model& i_Set) {
    Props::Window(i_Set.At(k_Window), k_WindowSize);
    Props::WallLamp(i_Set.At(k_NightLamp));
    Props::Tally(i_Set.At({0.55f, 1.45f, k_Back}), 13);
    Props::Clock(i_Set.At({1.9f, 2.75f, k_Back}));
    Props::WallPipe(i_Set.At({0, 4.45f, k_Back}), 2 * k_Side);
    Props::Vent(i_Set.At({-1.4f, 5.1f, k_Back}));
    Props::SecurityCamera(i_Set.At({1.9f, 5.1f, k_Back}).Shadowless());
    addWashingLine(i_Set);

    // In these frames x runs along the wall and -z points into the room. On the left wall x = 1.6
    // is z = 1.6 in the cell; on the right one the direction is reversed, and x = -0.9 is z = 0.9.
    const Model left = i_Set.At({-k_Side, 0, 0}, -90), right = i_Set.At({k_Side, 0, 0}, 90);
    Props::WallShelf(left.At({0.1f, 1.5f, 0}).Shadowless(), 0.85f);
    Props::PottedPlant(left.At({0.3f, 1.5f, -0.18f}, 0, 0.5f).Shadowless());
    Props::Books(left.At({-0.1f, 1.5f, -0.18f}, 90).Shadowless());
    Props::Poster(left.At({1.6f, 2.9f, 0}), "🏝️", "SOMEDAY", k_Sky);
    Props::Sink(i_Set.At(Cell::k_Sink, 90));
    Props::Poster(right.At({-0.9f, 2.2f, 0}), "💪", "NO PAIN");
}

SceneObject& addDay(SceneObject& i_Root) {
    SceneObject& day = AddSky(i_Root, eTimeOfDay::Day);
    day.SetName("Day");
    const Model beams;
    // Five slanted strips, 0.21 wide and 0.28 apart, leave gaps of 0.07 like the shadows of window
    // bars. They are drawn upright and then turned to lie just above the floor.
    for (int pane = 0; pane < 5; ++pane)
        beams
            .Cutout({0.28f * float(pane) - 0.2f, 0.012f, 2.3f}, {{0, 0}, {0.21f, 0}, {-0.1f, -1.15f}, {-0.31f, -1.15f}},
                    0.002f, k_Lamp.WithAlpha(0.5f))
            .FadeDown(k_Lamp.WithAlpha(0.2f))
            .Turn({90, 0, 0})
            .Glow();
    beams.Build(day, "Sunbeams");
    return day;
}

SceneObject& addNight(SceneObject& i_Root) {
    SceneObject& night = AddSky(i_Root, eTimeOfDay::Night);
    night.SetName("Night");
    // Day and Night each hold their own sky and light, so whoever activates one has to deactivate
    // the other.
    night.SetActive(false);
    // The light hangs out in the room at (-0.25, 2.65, -1.3), not at the lamp on the wall, so that
    // it reaches the cell's front as well.
    AddLamp(night, k_NightLamp + Vec3(1.5f, -0.2f, -4.3f), 6.6f, Color::Hex(0xffc46b)).m_Intensity = 1.8f;
    const Model sky = Model().Shadowless();
    sky.Panel({}, k_WindowSize, k_NightSky).FadeDown(Color::Hex(0x3a4f9e)).Glow();
    sky.Egg({0.28f, 0.17f, 0}, {0.22f, 0.22f, 0.01f}, k_Lamp).Glow();
    for (const Vec2& star :
         {Vec2(-0.52f, 0.3f), Vec2(-0.28f, -0.12f), Vec2(-0.03f, 0.32f), Vec2(0.54f, -0.25f), Vec2(0, -0.3f)})
        sky.Panel({star, -0.003f}, Vec2(0.045f), k_White).Turn({0, 0, 45}).Glow();
    // The panel has the window's exact size and stands 2 cm before it, so by night it covers what
    // the window shows by day. It goes away with the Night object.
    sky.Build(night, "NightSky", k_Window - Vec3(0, 0, 0.02f));
    return night;
}

} // namespace

Cell BuildCell(SceneObject& i_Parent) {
    const Model set;
    addShell(set);
    addFurniture(set);
    dressWalls(set);
    SceneObject& root = set.Build(i_Parent, "Cell");
    const auto bunk = [](Model i_Model) { Props::Bunk(i_Model); };
    // The door's origin is its left edge, so a turn swings it about that edge. It hangs 0.12 in
    // front of the bars; the block adds the 0.12 back and so lines up with the blocks behind the
    // bars, at z = -2.8. Being part of the door, the block moves away when the door opens.
    const auto door = [](Model i_Model) {
        BarredDoor(i_Model, k_DoorWidth, k_BarsHeight + 0.1f);
        i_Model.Block({k_DoorWidth / 2, 1, 0.12f + k_HeadRoom / 2}, {k_DoorWidth, 2, k_HeadRoom}); // as the bars do
    };
    return {.Root = root,
            .Bunk = AddProp(root, "Bunk", bunk, Cell::k_Bunk),
            .Door = AddProp(root, "Door", door, Cell::k_Doorway - Vec3(k_DoorWidth / 2, 0, 0.12f)),
            .Day = addDay(root),
            .Night = addNight(root)};
}

} // namespace Cellblock
