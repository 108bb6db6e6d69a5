#include "content/sets/Canteen.h"

#include "content/kit/Building.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr float k_West = Canteen::k_Hall.Min.x, k_East = Canteen::k_Hall.Max.x, k_North = Canteen::k_Hall.Max.y;
constexpr float k_South = Canteen::k_Hall.Min.y, k_Back = Canteen::k_Kitchen.Min.y;
constexpr float k_DoorWidth = 1.6f;
constexpr WallStyle k_Walls{.Height = 4.5f, .Lower = Color::Hex(0x8cc084), .Trim = Color::Hex(0x5e9a5a)};
constexpr FloorStyle k_HallFloor{Color::Hex(0xe6dcc6), Color::Hex(0xc9b28c), 0.8f};
constexpr FloorStyle k_ServeryFloor{Color::Hex(0xb7c0cc), Color::Hex(0xa9b3c0), 0.5f};
constexpr Color k_CounterFront = Color::Hex(0x5e9a5a), k_Board = Color::Hex(0x2f3b34);

void addHall(const Model& i_Set) {
    Floor(i_Set, Canteen::k_Hall, k_HallFloor);
    const float west = Canteen::k_WestDoor.z, east = Canteen::k_EastDoor.z, half = 1.2f;
    Wall(i_Set, {k_West, k_South}, {k_West, west - half}, k_Walls);
    Doorway(i_Set, {k_West, west - half}, {k_West, west + half}, k_DoorWidth, k_Walls);
    Wall(i_Set, {k_West, west + half}, {k_West, k_North}, k_Walls);
    Wall(i_Set, {k_West - k_Walls.Thickness, k_North}, {k_East + k_Walls.Thickness, k_North}, k_Walls);
    Wall(i_Set, {k_East, k_North}, {k_East, east + half}, k_Walls);
    Doorway(i_Set, {k_East, east + half}, {k_East, east - half}, k_DoorWidth, k_Walls);
    Wall(i_Set, {k_East, east - half}, {k_East, k_South}, k_Walls);
    // Beyond the doors, a little corridor floor, so that nobody walks into a void.
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (k_East + k_Walls.Thickness);
        Floor(i_Set, {{std::min(x, x + side * 3), k_South}, {std::max(x, x + side * 3), 6}}, k_CorridorFloor);
    }

    // The north wall: the menu, the clock, a window or two.
    const Model board = i_Set.At({-0.6f, 2.7f, k_North});
    board.Box({0, 0, -0.03f}, {3.6f, 1.5f, 0.06f}, k_WoodDark).Round(0);
    board.Panel({0, 0, -0.07f}, {3.4f, 1.3f}, k_Board);
    board.Text("TODAY'S MENU", {0, 0.42f, -0.08f}, 0.24f, k_Reward);
    board.Icon("🍲", {-1.2f, -0.15f, -0.08f}, 0.4f);
    board.Icon("🍝", {-0.6f, -0.15f, -0.08f}, 0.4f);
    board.Icon("🍔", {0, -0.15f, -0.08f}, 0.4f);
    board.Icon("🌭", {0.6f, -0.15f, -0.08f}, 0.4f);
    board.Icon("🍗", {1.2f, -0.15f, -0.08f}, 0.4f);
    Props::Clock(i_Set.At({3, 3, k_North}));
    Props::Window(i_Set.At({-4.8f, 2.6f, k_North}), {1.4f, 1.1f});
    Props::Window(i_Set.At({4.9f, 2.6f, k_North}), {1.4f, 1.1f});
    Props::Poster(i_Set.At({k_West, 2.2f, 7.6f}, -90), "🥦", "EAT YOUR GREENS", k_Leaf);
    Props::Poster(i_Set.At({k_East, 2.2f, 7.8f}, 90), "🤫", "NO FIGHTS", k_Danger);
    Props::Sign(i_Set.At({k_East, 2.85f, Canteen::k_EastDoor.z}, 90), "YARD", k_Leaf, 0.24f);
    Props::Sign(i_Set.At({k_West, 2.85f, Canteen::k_WestDoor.z}, -90), "CELLS", k_GuardDark, 0.24f);

    // The tables, with what was left on them.
    for (const Vec3& at : Canteen::k_Tables) Props::CanteenTable(i_Set.At(at));
    Props::CanteenTable(i_Set.At(Canteen::k_TonysTable));
    const float top = Props::k_TableHeight;
    Props::FoodTray(i_Set.At(Canteen::k_Tables[0] + Vec3(-0.5f, top, 0.1f), 10));
    Props::FoodTray(i_Set.At(Canteen::k_Tables[2] + Vec3(0.6f, top, -0.15f), -20));
    Props::Mug(i_Set.At(Canteen::k_Tables[1] + Vec3(0.4f, top, 0.2f)));
    Props::Mug(i_Set.At(Canteen::k_Tables[3] + Vec3(-0.7f, top, 0.1f)), k_Guard);
    Props::Bin(i_Set.At({k_East - 0.45f, 0, 9.9f}));
    Props::WaterCooler(i_Set.At({k_West + 0.4f, 0, 9.8f}, -90));
}

/// The counter, steel on the kitchen side and green on the hall's, with the pans that the dishes stand in and the rail
/// that the trays slide along.
void addCounter(const Model& i_Set) {
    const Rect counter = Canteen::k_Counter;
    const float top = Canteen::k_CounterTop, width = counter.Max.x - counter.Min.x;
    const float depth = counter.Max.y - counter.Min.y, middle = (counter.Min.y + counter.Max.y) / 2;
    i_Set.Box({0, top / 2 - 0.02f, middle}, {width, top - 0.04f, depth}, k_Steel).Round(0).Solid();
    i_Set.Box({0, top - 0.02f, middle}, {width + 0.06f, 0.04f, depth + 0.06f}, k_Chrome).Round(0.01f);
    i_Set.Panel({0, top / 2, counter.Max.y + 0.031f}, {width - 0.1f, top - 0.2f}, k_CounterFront).Turn({0, 180, 0});
    for (const float y : {0.86f, 0.92f})
        i_Set.Tube({counter.Min.x, y, counter.Max.y + 0.2f}, {counter.Max.x, y, counter.Max.y + 0.2f}, 0.022f,
                   k_Chrome);
    for (const float x : {counter.Min.x + 0.2f, 0.f, counter.Max.x - 0.2f})
        i_Set.Tube({x, top - 0.12f, counter.Max.y + 0.03f}, {x, top - 0.12f, counter.Max.y + 0.2f}, 0.02f, k_Chrome);
    for (const float x : Canteen::k_DishX) {
        i_Set.Box({x, top + 0.015f, Canteen::k_DishRow}, {0.7f, 0.03f, 0.56f}, k_SteelDark).Round(0.01f);
        i_Set.Box({x, top + 0.032f, Canteen::k_DishRow}, {0.62f, 0.006f, 0.48f}, k_Chrome).Round(0);
    }
    // Low walls from the counter's ends to the side walls keep the line on the hall's side.
    const float low = 1.1f;
    for (const float side : {-1.f, 1.f}) {
        const float from = side * counter.Max.x, to = side * k_East, x = (from + to) / 2;
        i_Set.Box({x, low / 2, middle}, {std::abs(to - from), low, depth}, k_Walls.Lower).Round(0).Solid();
        i_Set.Box({x, low + 0.03f, middle}, {std::abs(to - from), 0.06f, depth + 0.06f}, k_Walls.Trim).Round(0);
    }
    Props::Sign(i_Set.At({-3.6f, 2.5f, counter.Max.y}, 180), "CANTEEN", k_Danger, 0.3f);
}

/// What a canteen without its kitchen shows behind the counter.
void addServery(const Model& i_Set) {
    const Rect area = Canteen::k_Kitchen;
    Floor(i_Set, area, k_ServeryFloor);
    const WallStyle walls{.Height = 4.5f, .Lower = k_Steel, .Trim = k_SteelDark};
    Wall(i_Set, {area.Min.x, area.Min.y}, {area.Min.x, area.Max.y}, walls);
    Wall(i_Set, {area.Max.x, area.Max.y}, {area.Max.x, area.Min.y}, walls);
    // The back wall stands between a following camera and the player, so it is kept low.
    Wall(i_Set, {area.Max.x + walls.Thickness, k_Back}, {area.Min.x - walls.Thickness, k_Back},
         {.Height = 1, .Lower = k_Steel, .Trim = k_SteelDark});
    Props::Shelves(i_Set.At({area.Min.x + 0.3f, 0, -5.5f}, -90));
    Props::Shelves(i_Set.At({area.Min.x + 0.3f, 0, -3.5f}, -90));
    Props::Crate(i_Set.At({4.5f, 0, -4.8f}, 20), 0.6f);
    Props::Carton(i_Set.At({5.2f, 0, -3.6f}, -10));
    Props::Bin(i_Set.At({-4.6f, 0, -1.2f}));
}

} // namespace

Canteen BuildCanteen(SceneObject& i_Parent, bool i_IsBare) {
    const Model set;
    addHall(set);
    addCounter(set);
    if (i_IsBare) addServery(set);
    // Behind the back wall of the servery or the kitchen, which a camera that follows someone in there looks over.
    const Rect room = Canteen::k_Kitchen;
    DistantGround(set, {{room.Min.x - 6, k_Back - 12}, {room.Max.x + k_Walls.Thickness, k_Back - k_Walls.Thickness}},
                  k_Concrete);
    return {.Root = set.Build(i_Parent, "Canteen")};
}

} // namespace Cellblock
