/*
 * Draws a hall with two belts, the frame of a claw machine, its console and a packing table, and
 * builds it as a single scene object. The helpers share one Model and don't depend on each other's
 * order, but they must run before Build. What moves or is handled, such as the lever and button,
 * is not drawn here; the constants of Warehouse tell the level where such parts belong. Changing
 * one of those constants therefore shifts both the set and what the level places by it.
 */
#include "content/sets/Warehouse.h"

#include "content/kit/Building.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_North = Warehouse::k_Floor.Max.y, k_South = Warehouse::k_Floor.Min.y;
constexpr float k_West = Warehouse::k_Floor.Min.x, k_East = Warehouse::k_Floor.Max.x;
constexpr float k_Thickness = WallStyle{}.Thickness;
constexpr Color k_Rubber = Color::Hex(0x2d3242);
constexpr Color k_Yellow = Color::Hex(0xf2b233);

void walls(const Model& i_Set) {
    Floor(i_Set, Warehouse::k_Floor, {Color::Hex(0xb7bcc6), Color::Hex(0xadb2bd), 1.25f});
    // The back wall is nearly twice as high as the sides because its lamps, sign, vent and pipe
    // hang between 4.3 and 5.1 m, above the 3.6 m at which the side walls end. The sides copy its
    // colours, so a change to back recolours them too.
    const WallStyle back{.Height = 7, .Upper = Color::Hex(0xdfe3e8), .Lower = k_Steel, .Trim = k_SteelDark};
    const WallStyle sides{.Height = 3.6f, .Upper = back.Upper, .Lower = back.Lower, .Trim = back.Trim};
    Wall(i_Set, {k_West - k_Thickness, k_North}, {k_East + k_Thickness, k_North}, back);
    Wall(i_Set, {k_West, k_South}, {k_West, k_North}, sides);
    Wall(i_Set, {k_East, k_North}, {k_East, k_South}, sides);
    Wall(i_Set, {k_East + k_Thickness, k_South}, {k_West - k_Thickness, k_South}, {.Height = 0.9f});
    for (const float x : {-3.f, 0.f, 3.f}) Props::WallLamp(i_Set.At({x, 4.3f, k_North}));
    Props::Sign(i_Set.At({0, 4.9f, k_North}), "GOODS IN / OUT", k_GuardDark, 0.3f);
    Props::Poster(i_Set.At({-3.6f, 2.2f, k_North}), "📦", "MIND THE CLAW", k_Reward);
    Props::Poster(i_Set.At({3.6f, 2.2f, k_North}), "🟩", "GREEN = VIP", k_Go);
    Props::WallPipe(i_Set.At({0, 5.1f, k_North}), k_East - k_West, k_Danger);
    Props::Vent(i_Set.At({-1.8f, 4.6f, k_North}));
    Props::SecurityCamera(i_Set.At({k_East - 0.3f, 3.3f, k_North - 0.2f}, -135));
    HazardStripe(i_Set, {-2.2f, 0.55f}, {2.2f, 0.55f});
}

/// The belts' frames and rollers, and the hatches in the side walls through which they run.
void belts(const Model& i_Set) {
    for (const float z : Warehouse::k_BeltZ) {
        const Model belt = i_Set.At({0, 0, z});
        // The frame is 2 * 4.4 + 0.6 = 9.4 long, so it runs 0.3 past k_BeltEnd at either end and
        // stops 0.3 short of the walls at x = -5 and 5.
        const float length = 2 * Warehouse::k_BeltEnd + 0.6f, top = Warehouse::k_BeltHeight;
        // The rubber's upper face is at top - 0.01, 1 cm below k_BeltHeight, while the steel edges
        // beside it rise to top + 0.04 and form a low rim.
        belt.Box({0, top - 0.06f, 0}, {length, 0.1f, Warehouse::k_BeltWidth}, k_Rubber).Round(0.03f).Solid();
        for (const float side : {-1.f, 1.f})
            belt.Box({0, top - 0.04f, side * (Warehouse::k_BeltWidth / 2 + 0.05f)}, {length, 0.16f, 0.08f}, k_Steel)
                .Round(0.02f);
        // Five pairs of legs, at x = -4, -2, 0, 2 and 4. They are 0.65 high and centred at half of
        // that, so they stand on the floor and reach 1 cm into the rubber, whose underside is at
        // 0.64.
        for (int leg = -4; leg <= 4; leg += 2)
            for (const float side : {-1.f, 1.f})
                belt.Box({float(leg), (top - 0.1f) / 2, side * 0.4f}, {0.08f, top - 0.1f, 0.08f}, k_SteelDark)
                    .Round(0.01f);
        // Seventeen rollers, half a metre apart from -4 to 4. A quarter turn about x lays them
        // across the belt, where their length equals its width.
        for (int roller = -8; roller <= 8; ++roller)
            belt.Cylinder({0.5f * float(roller), top - 0.12f, 0}, 0.05f, Warehouse::k_BeltWidth, k_Chrome)
                .Turn({90, 0, 0});
        for (const float x : {k_West + 0.02f, k_East - 0.02f}) {
            // The hatch is modelled with +z pointing into the room, so the west one turns by 90
            // and the east one by -90. Wall props face -z instead and take the opposite signs.
            const float facing = x < 0 ? 90.f : -90.f;
            const Model hatch = i_Set.At({x, 0, z}, facing);
            hatch.Box({0, top + 0.35f, 0.02f}, {1.2f, 0.9f, 0.04f}, Color::Hex(0x141824));
            // The lintel is 1.36 wide and the belts are 1.4 apart, so neighbouring hatches on a
            // wall clear each other by 4 cm. Wider hatches or closer belts would make them
            // overlap.
            hatch.Box({0, top + 0.84f, 0.03f}, {1.36f, 0.1f, 0.06f}, k_Yellow).Round(0.02f);
            // Flaps 0.2 wide at steps of 0.24 leave slits of 4 cm, through which the dark panel
            // shows; they hang 1 cm in front of it and end 0.1 above the belt's height.
            for (int flap = 0; flap < 5; ++flap)
                hatch.Box({-0.48f + 0.24f * float(flap), top + 0.45f, 0.06f}, {0.2f, 0.7f, 0.02f},
                          Color::Hex(0x3a4256));
        }
    }
}

/// The claw machine's rails on their posts, high over the belts.
void gantry(const Model& i_Set) {
    const Vec3 middle = Warehouse::k_Gantry;
    const Model high = i_Set.Shadowless();
    // The rails lie at z = 2.4 - 1.35 = 1.05 and 3.75, just outside the belts' frames, which span
    // 1.16 to 3.64. The posts are 0.2 thick and clear those frames by only 1 cm, so a wider belt
    // needs a wider gantry.
    for (const float dz : {-1.35f, 1.35f}) {
        high.Box({0, middle.y + 0.35f, middle.z + dz}, {8.6f, 0.18f, 0.16f}, k_Yellow).Round(0.03f);
        for (const float x : {-4.3f, 4.3f}) {
            // The posts are drawn on i_Set and not on the Shadowless model that carries the rails.
            // They are middle.y + 0.45 = 3.85 high, 1 cm more than the rails' upper edge.
            i_Set.Box({x, (middle.y + 0.45f) / 2, middle.z + dz}, {0.2f, middle.y + 0.45f, 0.2f}, k_Yellow)
                .Round(0.04f)
                .Solid();
        }
    }
}

/// The console's body; its lever and button are the level's.
void console(const Model& i_Set) {
    const Model body = i_Set.At(Warehouse::k_Console);
    const float height = Warehouse::k_ConsoleHeight;
    body.Box({0, height / 2, 0.2f}, {1.7f, height, 0.7f}, k_Guard).Round(0.06f).Solid();
    body.Box({0, height + 0.02f, 0.2f}, {1.6f, 0.05f, 0.6f}, k_GuardDark).Round(0.02f);
    // This panel lies flush on the body's front at z = -0.15, and the lettering stands 1 cm before
    // the panel's face; at the same depth the two would flicker.
    body.Box({0, 0.5f, -0.16f}, {1.2f, 0.5f, 0.02f}, k_GuardDark).Round(0.02f);
    body.Text("CLAW 3000", {0, 0.62f, -0.18f}, 0.14f, k_Reward);
    body.Box({0, 0.06f, 0.2f}, {1.8f, 0.12f, 0.8f}, k_SteelDark).Round(0.03f);
}

/// The packing table under the pneumatic tube.
void packing(const Model& i_Set) {
    const Vec3 table = Warehouse::k_Table;
    Props::Table(i_Set.At(table), {1.3f, 0.9f}, k_Steel);
    const Model tube = i_Set.Shadowless().At(table);
    tube.Tube({0, 2.25f, 0}, {0, 5.6f, 0}, 0.22f, Color::Hex(0xc9e6f2));
    tube.Torus({0, 2.25f, 0}, 0.23f, 0.05f, k_Chrome).Turn({90, 0, 0});
    // The carton rests at Warehouse::k_TableHeight, a figure that the call to Props::Table doesn't
    // receive, so it has to match the height of that prop. It is set toward one corner to keep the
    // table's middle free under the tube.
    Props::Carton(i_Set.At(table + Vec3(-0.35f, Warehouse::k_TableHeight, 0.25f), 12), {0.35f, 0.2f, 0.3f});
}

void clutter(const Model& i_Set) {
    for (int i = 0; i < 2; ++i) Props::Shelves(i_Set.At({k_West + 0.35f, 0, -1.2f - 1.35f * float(i)}, 90));
    Props::Crate(i_Set.At({k_East - 0.55f, 0, -3.8f}, 10));
    Props::Crate(i_Set.At({k_East - 0.55f, 0.8f, -3.8f}, -8), 0.7f);
    Props::Crate(i_Set.At({k_East - 1.4f, 0, -3.9f}, 25), 0.75f);
    Props::Barrel(i_Set.At({k_East - 0.5f, 0, -2.7f}), k_Go);
    Props::TrafficCone(i_Set.At({-1.6f, 0, 0.3f}));
    Props::TrafficCone(i_Set.At({1.6f, 0, 0.3f}));
    Props::LaundryCart(i_Set.At({-3.8f, 0, 0.1f}, 80));
    Props::Bin(i_Set.At({-1.2f, 0, -0.9f}));
}

// Four pieces that meet at the walls' outer faces. With no doorway in this room, the north one
// spans the whole width.
void grounds(const Model& i_Set) {
    constexpr float k_Far = 120; // metres
    const float north = k_North + k_Thickness, south = k_South - k_Thickness;
    DistantGround(i_Set, {{-k_Far, -k_Far}, {k_Far, south}}, k_Concrete);
    DistantGround(i_Set, {{-k_Far, south}, {k_West - k_Thickness, k_Far}}, k_Concrete);
    DistantGround(i_Set, {{k_East + k_Thickness, south}, {k_Far, k_Far}}, k_Concrete);
    DistantGround(i_Set, {{k_West - k_Thickness, north}, {k_East + k_Thickness, k_Far}}, k_Concrete);
}

} // namespace

// Build's result is bound straight to Root; there is no door or other moving part to hang on it
// afterwards.
Warehouse BuildWarehouse(SceneObject& i_Parent) {
    const Model set;
    walls(set);
    belts(set);
    gantry(set);
    console(set);
    packing(set);
    clutter(set);
    grounds(set);
    return {set.Build(i_Parent, "Warehouse")};
}

} // namespace Cellblock
