/*
 * Builds an open-air yard: painted ground, walls and fences with fields beyond, and the sports
 * gear and furniture. Three helpers draw these into one Model; Build turns it into the root, to
 * which the sky and the camera zones are then added. The bounds follow Yard::k_Grounds, but most
 * props, the court and the gap in the low wall stand at fixed coordinates, so a change to the
 * grounds does not move them.
 */
#include "content/sets/Yard.h"

#include "content/kit/Building.h"
#include "content/kit/Lighting.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "content/kit/YardProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_West = Yard::k_Grounds.Min.x, k_East = Yard::k_Grounds.Max.x;
constexpr float k_South = Yard::k_Grounds.Min.y, k_North = Yard::k_Grounds.Max.y;
constexpr float k_Far = 150; ///< metres: how far the fields run
constexpr Color k_Court = Color::Hex(0xe58a63), k_Track = Color::Hex(0xc96f52);
constexpr Color k_YardFloor = Color::Hex(0x8d95a6);

/// Asphalt, with the painted games on it.
void addGround(const Model& i_Set) {
    Ground(i_Set, Yard::k_Grounds, k_YardFloor);
    const Model court = i_Set.At({11, 0, 4.5f});
    // The paint is stacked by height: court at 4 mm, markings at 8 mm. Surfaces at equal height
    // would flicker where they overlap.
    court.Patch({0, 0.004f, 0}, {9, 10}, k_Court);
    court.Patch({0, 0.008f, 3.2f}, {3, 3.6f}, k_WallLower);
    // The lines on the court are 12 cm wide throughout: the arcs are half discs with a hole, 1.5 -
    // 1.38 and 4 - 3.88, to match the 0.12 of the stripes. A turn of 180 makes the two arcs at the
    // hoop's end open the other way from the one at z = -5.
    court.Disc({0, 0.008f, 1.4f}, 1.5f, k_Paper, 1.38f, 180).Turn({0, 180, 0});
    court.Disc({0, 0.008f, 2.3f}, 4, k_Paper, 3.88f, 180).Turn({0, 180, 0});
    court.Disc({0, 0.008f, -5}, 1.5f, k_Paper, 1.38f, 180);
    for (const float x : {-4.5f, 4.5f}) Stripe(court, {x, -5}, {x, 5}, 0.12f, k_Paper);
    // Only the hoop's end gets a straight end line. The hoop itself stands 0.4 behind it, at z =
    // 5.4 in the court's own frame.
    Stripe(court, {-4.5f, 5}, {4.5f, 5}, 0.12f, k_Paper);
    Props::BasketballHoop(court.At({0, 0, 5.4f}));
    court.Ball({-2.2f, 0.2f, -1.2f}, 0.2f, k_Prisoner);

    // A running track round the ring.
    const Model ring = i_Set.At(Yard::k_RingMiddle);
    // Rings round k_RingMiddle: the track covers 4.4 to 5.2 m from the centre, and a thin circle
    // runs at 2.6. They move with the ring, unlike the stripe below, whose east end is fixed at x
    // = -3.
    ring.Disc({0, 0.004f, 0}, 5.2f, k_Track, 4.4f);
    ring.Disc({0, 0.006f, 0}, 2.6f, k_Paper, 2.45f);
    HazardStripe(i_Set, {k_West + 1, k_South + 1.4f}, {-3, k_South + 1.4f});
}

/// The tall north wall with towers at its ends, fences east and west, and the low wall of the block to the south.
void addBounds(const Model& i_Set) {
    // This wall sets its own thickness of 0.4, which returns as plain numbers below: the ends
    // reach 0.4 past the corners, and the wire runs at k_North + 0.2, over the wall's middle.
    // These have to change with it.
    const WallStyle outer{.Height = 4.6f, .Upper = k_Wall, .Lower = k_WallLower, .Trim = k_WallTrim, .Thickness = 0.4f};
    Wall(i_Set, {k_West - 0.4f, k_North}, {k_East + 0.4f, k_North}, outer);
    // One coil every 6 m from 2 m inside the west end. The loop stops before k_East, so the
    // distance left at the east end depends on the yard's width.
    for (float x = k_West + 2; x < k_East; x += 6)
        i_Set.Shadowless().Torus({x, 4.75f, k_North + 0.2f}, 0.3f, 0.05f, k_Chrome).Turn({90, 0, 0}).Sides(10);
    i_Set.Shadowless().Tube({k_West, 4.75f, k_North + 0.2f}, {k_East, 4.75f, k_North + 0.2f}, 0.03f, k_Chrome);
    Props::Sign(i_Set.At({6, 3.4f, k_North - 0.42f}), "NO CLIMBING", k_Danger, 0.3f);
    Props::Watchtower(i_Set.At({k_West + 1.6f, 0, k_North + 1.8f}));
    Props::Watchtower(i_Set.At({k_East - 1.6f, 0, k_North + 1.8f}));
    Fence(i_Set, {k_West, k_South}, {k_West, k_North});
    Fence(i_Set, {k_East, k_North}, {k_East, k_South});

    const WallStyle low{.Height = 0.9f};
    // The low wall leaves an opening from x = 0.6 to 3.4, which the railing closes. The slab below
    // is centred at 2 and 2.8 wide, so it fits the opening exactly; the ends, railing and slab
    // must move together.
    Wall(i_Set, {k_West, k_South}, {0.6f, k_South}, low);
    Wall(i_Set, {3.4f, k_South}, {k_East, k_South}, low);
    Railing(i_Set, {0.6f, k_South}, {3.4f, k_South}); // the way back to the gym is shut while the yard is played
    i_Set.Box({2, 0.03f, k_South - 0.6f}, {2.8f, 0.06f, 1.4f}, k_Concrete).Round(0);

    // The northern field spans the full width, and the side fields end at k_North, so they meet
    // without overlapping. To the south the pieces stop at z = -40, not at k_Far.
    DistantGround(i_Set, {{-k_Far, k_North}, {k_Far, k_Far}}, k_Grass);
    DistantGround(i_Set, {{-k_Far, -40}, {k_West, k_North}}, k_Grass);
    DistantGround(i_Set, {{k_East, -40}, {k_Far, k_North}}, k_Grass);
    DistantGround(i_Set, {{k_West, -40}, {k_East, k_South}}, k_Concrete);
    const Model far = i_Set.Shadowless();
    // Vec2 holds x and z. The angle is worked out from the position, which varies the trees but
    // keeps them the same from one build to the next.
    for (const Vec2& at : {Vec2(-30, 6), Vec2(-29, 18), Vec2(-33, 28), Vec2(26, 4), Vec2(27, 16), Vec2(31, 27),
                           Vec2(-14, 40), Vec2(-2, 44), Vec2(9, 39), Vec2(20, 46)})
        Props::Tree(far.At({at.x, 0, at.y}, 30 * at.x, 1.3f));
    for (const Vec2& at : {Vec2(-27, 0), Vec2(24, 10), Vec2(-6, 36), Vec2(14, 35)})
        Props::Bush(far.At({at.x, 0, at.y}, 50 * at.y, 1.4f));
}

/// What the yard is for: hoops, benches, weights and tables, spaced so that the playing places stay clear.
void furnish(const Model& i_Set) {
    Props::Bleachers(i_Set.At({17.8f, 0, 4.5f}, 90), 8);
    Props::Bleachers(i_Set.At(Yard::k_RingBleachers), 7);
    Props::PicnicTable(i_Set.At({10, 0, 13.5f}, 10));
    Props::PicnicTable(i_Set.At({14.5f, 0, 15}, -8));
    Props::PicnicTable(i_Set.At({-3.5f, 0, 3.5f}, 80));
    Props::WeightBench(i_Set.At({10.5f, 0, 22}, 180));
    Props::WeightBench(i_Set.At({13.5f, 0, 22.5f}, 170));
    Props::DumbbellRack(i_Set.At({12, 0, 26.5f}));
    Props::Tyres(i_Set.At({16.5f, 0, 25}));
    Props::Tyres(i_Set.At({8.5f, 0, 26}, 0, 1), 2);
    Props::GuardBooth(i_Set.At({16.8f, 0, 28.5f}, 180));
    Props::GuardBooth(i_Set.At({-21.5f, 0, -3.2f}, 90));
    Props::Bench(i_Set.At({-4.5f, 0, 9}, 90));
    Props::Bench(i_Set.At({6.5f, 0, -3.6f}));
    Props::Bin(i_Set.At({5, 0, -4.4f}));
    Props::Bin(i_Set.At({8.2f, 0, 17.5f}));
    Props::Barrel(i_Set.At({-6.5f, 0, 24}), k_Danger);
    Props::Crate(i_Set.At({-7.5f, 0, 28.5f}, 12));
    Props::WaterCooler(i_Set.At({-1.2f, 0, 31.4f}, 0));
    // Posts with a negative x turn by -90 and the others by 90, so the two sides of the yard
    // mirror each other; x = 0 would count as the east side.
    for (const Vec2& at :
         {Vec2(-19, 19.5f), Vec2(-5, 12), Vec2(8, 10.5f), Vec2(17, 19.5f), Vec2(-21, 2), Vec2(-4, 29.5f)})
        Props::LampPost(i_Set.At({at.x, 0, at.y}, at.x < 0 ? -90.f : 90.f));
}

} // namespace

// The sky and the zones need the root, so they can't be added before Build. The zones are made
// within the return statement, after the sky, from Yard::k_Follow.
Yard BuildYard(SceneObject& i_Parent) {
    const Model set;
    addGround(set);
    addBounds(set);
    furnish(set);
    SceneObject& root = set.Build(i_Parent, "Yard");
    AddSky(root, eTimeOfDay::Day);
    return {.Root = root, .Zones = AddCameraZones(root, Yard::k_Follow)};
}

} // namespace Cellblock
