/*
 * Builds the scenery along z: a corridor with a clothing counter below zero, a dividing wall with
 * the door at zero, and the tiled showers beyond. The helpers take their Model by value, yet their
 * shapes all land in the one set that Build puts into the scene after the last of them. The duck
 * and the bubbles are made apart from the set, because they move.
 */
#include "content/levels/changeclothes/ShowerRoom.h"

#include "content/kit/Building.h"
#include "content/kit/Effects.h"
#include "content/kit/Motions.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Palette;
using namespace ShowerRoom;

constexpr float k_Side = k_HalfWidth, k_Back = 7.2f, k_Front = -13, k_WallHeight = 7.5f; ///< metres
constexpr Color k_Tile = Color::Hex(0x8fdbe0), k_TileAlt = Color::Hex(0x7bcdd8);

void addShell(Model i_Set) {
    const Building::WallStyle tall{.Height = k_WallHeight};
    Building::Floor(i_Set, {{-k_Side, k_Front}, {k_Side, 0}}, Building::k_CorridorFloor);
    Building::Floor(i_Set, {{-k_Side, 0}, {k_Side, k_Back}}, {Color::Hex(0xe6f1f5), Color::Hex(0xbcd9ea), 0.6f});
    Building::Wall(i_Set, {-k_Side, k_Front}, {-k_Side, k_Back}, tall);
    Building::Wall(i_Set, {-k_Side, k_Back}, {k_Side, k_Back}, tall);
    Building::Wall(i_Set, {k_Side, k_Back}, {k_Side, k_Front}, tall);
    // The far end is chosen so that the middle of the span falls on the door: (-k_Side + 2 *
    // k_Door.x + k_Side) / 2 = k_Door.x. The next wall starts at that same end and fills the rest.
    Building::Doorway(i_Set, {-k_Side, 0}, {2 * k_Door.x + k_Side, 0});
    Building::Wall(i_Set, {2 * k_Door.x + k_Side, 0}, {k_Side, 0});
    Building::Railing(i_Set, {-k_Side, -6}, {k_Side, -6});
    Building::Barrier(i_Set, {k_Side, -6}, {-k_Side, -6});
}

void addClothingIssue(Model i_Set) {
    Props::Sign(i_Set.At({k_Door.x, 2.68f, -0.03f}), "SHOWERS");
    Props::Sign(i_Set.At({1.5f, 2.6f, 0}), "ONE SIZE FITS NONE", k_Danger, 0.2f);
    Props::Poster(i_Set.At({-0.2f, 1.7f, 0}), "🧼", "NO GRIME");
    Props::Shelves(i_Set.At({2.1f, 0, -0.3f}));
    i_Set.Box({1.7f, 0.35f, -1.75f}, {2.4f, 0.7f, 0.6f}, k_WallTrim).Solid();
    i_Set.Box({1.7f, 0.73f, -1.75f}, {2.55f, 0.08f, 0.75f}, k_Wood);
    // The counter's top is at 0.77, so the lowest suit, 0.095 thick round 0.82, just clears it.
    // The remainder gives untidy but repeatable turns: -8, -5, -2, 1 and 4 degrees for i from 0 to
    // 4.
    for (const auto& [x, count] : {std::pair{0.8f, 2}, {2.0f, 3}, {2.6f, 5}})
        for (int i = 0; i < count; ++i)
            i_Set.Box({x, 0.82f + 0.1f * float(i), -1.75f}, {0.46f, 0.095f, 0.4f}, Shade(k_Prisoner, i % 2 ? 0.88f : 1))
                .Turn({0, float(i * 37 % 17 - 8), 0});
    Props::Bench(i_Set.At({-2.65f, 0, -3.6f}, -90));
    Props::LaundryCart(i_Set.At({2.3f, 0, -4.9f}, 20));
    Props::Lockers(i_Set.At({-2.7f, 0, -7.4f}, -90), 4);
    Props::Carton(i_Set.At({1.6f, 0, -7}, 25));
}

void addTiledWall(Model i_Wall) {
    constexpr float k_TileSide = 0.4f;
    // White backing that shows as grout through the 0.025 m gaps between tiles; its height of 2.8
    // matches seven rows of 0.4.
    i_Wall.Panel({0, 1.4f, -0.04f}, {2 * k_Side, 2.8f}, k_White).Glow(0.3f);
    // Fifteen columns centred on zero span 6 m. For negative odd sums the remainder is -1, which
    // still counts as true, so the chequered pattern runs on across the middle. Row 6 is a plain
    // border.
    for (int row = 0; row < 7; ++row)
        for (int column = -7; column <= 7; ++column)
            i_Wall
                .Panel({float(column) * k_TileSide, (float(row) + 0.5f) * k_TileSide, -0.05f},
                       Vec2(k_TileSide - 0.025f),
                       row == 6             ? k_Guard
                       : (row + column) % 2 ? k_Tile
                                            : k_TileAlt)
                .Glow(0.3f);
}

void addShower(Model i_Set) {
    const Model wall = i_Set.At({0, 0, k_Back}).Shadowless();
    addTiledWall(wall);
    Props::WallPipe(wall.At({0, 3.05f, 0}), 2 * k_Side);
    for (const float x : {-2.3f, -1.15f, 1.15f, 2.3f}) {
        wall.Pipe({{x, 3.05f, -0.12f}, {x, 2.6f, -0.12f}, {x, 2.52f, -0.5f}}, 0.035f, k_Chrome);
        wall.Cone({x, 2.44f, -0.52f}, 0.19f, 0.05f, 0.15f, k_Chrome);
    }
    Props::Sign(wall.At({0, 2.2f, -0.06f}), "WELCOME SPA", k_Purple, 0.19f);
    Props::Window(wall.At({0, 4.2f, 0}));
    Props::Vent(wall.At({-1.5f, 4, 0}));
    Props::Clock(wall.At({1.5f, 4, 0}));

    const Model place = i_Set.At(k_WashingPlace);
    // The smaller discs lie 0.006 m above this one, so that they don't flicker against it.
    place.Disc({0, 0.012f, 0}, 0.68f, k_Reward);
    place.Disc({0, 0.018f, 0}, 0.56f, k_Danger, 0.42f);
    place.Disc({0, 0.018f, 0}, 0.24f, k_Danger);
    Props::Drain(place.At({-0.5f, 0, -1.25f}));
    place.Box({0.75f, 0.05f, -0.75f}, {0.26f, 0.1f, 0.16f}, k_Pink).Round(0.04f).Turn({0, 30, 0});
    Props::WetFloorSign(i_Set.At({2, 0, 4.4f}, 20));
    Props::MopBucket(i_Set.At({-2.3f, 0, 6.5f}));
    Props::Bench(i_Set.At({2.65f, 0, 2.4f}, 90));

    const Model tub = i_Set.At(k_Tub);
    tub.Cone({0, 0.3f, 0}, 0.5f, 0.58f, 0.6f, k_Wood).Solid();
    // The tub widens from 0.5 to 0.58 over 0.6 m, about 0.133 per metre, so the hoops at 0.15 and
    // 0.47 get radii near 0.52 and 0.563 to hug it.
    for (const float y : {0.15f, 0.47f}) tub.Torus({0, y, 0}, 0.5f + y * 0.135f, 0.025f, k_Steel);
    // Eleven balls in steps of 33 degrees reach 330, which leaves 30 to close the ring of foam.
    // Their sizes cycle through 0.14, 0.165 and 0.19.
    for (int i = 0; i < 11; ++i)
        tub.Ball(Euler(0, 33.f * float(i), 0) * Vec3(0, 0.62f, 0.42f), 0.14f + 0.025f * float(i % 3), k_White)
            .Glow(0.45f)
            .Sides(10);
}

} // namespace

void ShowerRoom::Build(SceneObject& i_Parent) {
    const Model set;
    addShell(set);
    addClothingIssue(set);
    addShower(set);
    set.Build(i_Parent, "ShowerRoom");

    const auto duck = [](Model i_Model) { Props::RubberDuck(i_Model.At({0, 0.11f, 0}, 0, 0.7f)); };
    AddProp(i_Parent, "Duck", duck, k_Tub + Vec3(-0.22f, 0.74f, -0.42f)).Add<Wobble>().m_Bob = {0, 0.02f, 0};
    // Starts with the room and loops, so no event has to drive it.
    AddParticles(i_Parent, "Bubbles", k_Tub + Vec3(0, 0.7f, 0), eParticleShape::Bubble,
                 {.Loops = true,
                  .PlaysOnEnable = true,
                  .Rate = 3,
                  .Radius = 0.5f,
                  .Lifetime = {2, 3},
                  .Speed = {0.3f, 0.6f},
                  .Size = {0.1f, 0.22f},
                  .GrowIn = 0.1f,
                  .FadeOut = 0.05f});
}

} // namespace Cellblock
