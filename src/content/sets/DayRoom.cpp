#include "content/sets/DayRoom.h"

#include "content/kit/Building.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "content/sets/Canteen.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;
using ePose = SweepRoom::ePose;

constexpr float k_West = SweepRoom::k_Floor.Min.x, k_East = SweepRoom::k_Floor.Max.x;
constexpr float k_North = SweepRoom::k_Floor.Max.y;
constexpr float k_Near = -12; ///< metres: the floor runs on under the camera
constexpr float k_Height = 7; ///< metres: taller than the camera stands
constexpr Color k_Sofa = Color::Hex(0x7b8fd6), k_Felt = Color::Hex(0x3f9a63), k_Screen = Color::Hex(0x3a6fb0);

/// Walls to the west, north and east, and the floor running on to the south.
void addShell(const Model& i_Set, const WallStyle& i_Walls, const FloorStyle& i_Floor) {
    Floor(i_Set, {{k_West, k_Near}, {k_East, k_North}}, i_Floor);
    Wall(i_Set, {k_West, k_Near}, {k_West, k_North + i_Walls.Thickness}, i_Walls);
    Wall(i_Set, {k_West - i_Walls.Thickness, k_North}, {k_East + i_Walls.Thickness, k_North}, i_Walls);
    Wall(i_Set, {k_East, k_North + i_Walls.Thickness}, {k_East, k_Near}, i_Walls);
    // Far behind the camera, for a view that looks back.
    Wall(i_Set, {k_East + i_Walls.Thickness, k_Near}, {k_West - i_Walls.Thickness, k_Near}, i_Walls);
}

/// Builds the rooms' movable pieces one by one, each an object of its own.
class Furnisher {
public:
    explicit Furnisher(SceneObject& i_Root) : m_Room{.Root = i_Root} {}

    int Add(const char* i_Name, const std::function<void(Model)>& i_Prop, Vec3 i_At, float i_Yaw, Vec3 i_Size,
            Vec3 i_Offset = {}) {
        m_Room.Obstacles.push_back({AddProp(m_Room.Root, i_Name, i_Prop, i_At, i_Yaw), i_Size, true, i_Offset});
        return int(m_Room.Obstacles.size()) - 1;
    }

    /// Someone on or beside obstacle `i_Obstacle`, at a point of its own space; with none, he is his own obstacle.
    void Seat(std::string_view i_Outfit, ePose i_Pose, int i_Obstacle, Vec3 i_At, float i_Yaw) {
        SceneObject& parent = i_Obstacle < 0 ? m_Room.Root : m_Room.Obstacles[size_t(i_Obstacle)].Object;
        Animator& figure = AddExtra(parent, i_Outfit, i_At, i_Yaw);
        if (i_Pose == ePose::Sitting) figure.Graph().SetDefault("Sit", 1);
        if (i_Obstacle < 0) {
            m_Room.Obstacles.push_back({figure.Object(), {1.1f, 1.8f, 1.1f}, false, {}, true});
            i_Obstacle = int(m_Room.Obstacles.size()) - 1;
        }
        m_Room.Occupants.push_back({figure.Object(), i_Pose, i_Obstacle});
    }

    /// Something that is part of the set's own model, held by an empty object at its place.
    int Add(const char* i_Name, Vec3 i_At, Vec3 i_Size, Vec3 i_Offset = {}) {
        m_Room.Obstacles.push_back({m_Room.Root.AddChild(i_Name, i_At), i_Size, false, i_Offset});
        return int(m_Room.Obstacles.size()) - 1;
    }

    /// The spots are in the room's own space, less the shift of its root.
    void Litter(std::initializer_list<SweepRoom::LitterSpot> i_Litter, Vec3 i_Shift = {}) {
        for (SweepRoom::LitterSpot spot : i_Litter) {
            spot.Position -= i_Shift;
            m_Room.Litter.push_back(spot);
        }
    }
    SweepRoom Room() { return std::move(m_Room); }

private:
    SweepRoom m_Room;
};

void sofa(Model i_Model) {
    i_Model.Box({0, 0.22f, 0}, {1.6f, 0.3f, 0.8f}, k_Sofa).Round(0.08f).Solid();
    i_Model.Box({0, 0.6f, -0.32f}, {1.6f, 0.55f, 0.2f}, k_Sofa).Round(0.08f);
    for (const float x : {-0.75f, 0.75f}) i_Model.Box({x, 0.45f, 0}, {0.18f, 0.35f, 0.8f}, k_Sofa).Round(0.07f);
    for (const float x : {-0.33f, 0.33f})
        i_Model.Box({x, 0.41f, 0.02f}, {0.64f, 0.1f, 0.7f}, Shade(k_Sofa, 1.12f)).Round(0.05f);
}

void television(Model i_Model) {
    i_Model.Box({0, 0.3f, 0}, {1.6f, 0.6f, 0.5f}, k_WoodDark).Round(0.03f).Solid();
    i_Model.Panel({-0.4f, 0.3f, -0.253f}, {0.7f, 0.46f}, k_Wood);
    i_Model.Panel({0.4f, 0.3f, -0.253f}, {0.7f, 0.46f}, k_Wood);
    i_Model.Box({0, 0.64f, 0.05f}, {0.3f, 0.08f, 0.2f}, k_Ink);
    i_Model.Box({0, 1.2f, 0.08f}, {1.5f, 0.95f, 0.1f}, k_Ink).Round(0.03f);
    i_Model.Panel({0, 1.2f, 0.025f}, {1.38f, 0.83f}, Shade(k_Screen, 1.3f)).FadeDown(k_Screen).Glow();
    i_Model.Icon("⚽", {-0.3f, 1.25f, 0.02f}, 0.28f);
    i_Model.Panel({0.25f, 0.95f, 0.02f}, {0.7f, 0.14f}, k_Danger).Glow(0.6f);
}

void cardTable(Model i_Model) {
    Props::Table(i_Model, {1.1f, 1.1f}, k_Felt);
    const Model top = i_Model.At({0, Props::k_TableHeight + 0.004f, 0}).Shadowless();
    for (int i = 0; i < 5; ++i)
        top.Panel({-0.3f + 0.15f * float(i), 0.002f * float(i), -0.25f}, {0.12f, 0.17f}, k_Paper)
            .Turn({90, 12 * float(i) - 24, 0});
    for (int i = 0; i < 3; ++i)
        top.Panel({0.05f * float(i), 0.002f * float(i), 0.25f}, {0.12f, 0.17f}, k_Danger).Turn({90, 40 * float(i), 0});
    top.Box({0.35f, 0.02f, 0.05f}, {0.12f, 0.04f, 0.17f}, k_Danger).Round(0);
    for (const float x : {-0.75f, 0.75f}) Props::Stool(i_Model.At({x, 0, 0}));
}

void readingTable(Model i_Model) {
    Props::Table(i_Model, {1.2f, 0.8f}, k_Wood);
    Props::Chair(i_Model.At({0, 0, -0.65f}, 180), k_Guard);
    Props::Books(i_Model.At({0.35f, Props::k_TableHeight, 0.1f}, 25));
    Props::Mug(i_Model.At({-0.3f, Props::k_TableHeight, 0.15f}), k_Reward);
}

void napBench(Model i_Model) {
    Props::Bench(i_Model, 1.9f, k_Prisoner);
    i_Model.Box({0.75f, Props::k_SeatHeight + 0.06f, 0}, {0.36f, 0.1f, 0.3f}, k_Paper).Round(0.04f);
}

void decorateDayRoom(const Model& i_Set) {
    const Model north = i_Set.At({0, 0, k_North});
    Props::Sign(north.At({0, 3.2f, 0}), "DAY ROOM", k_GuardDark, 0.34f);
    Props::NoticeBoard(north.At({-2.6f, 1.7f, 0}));
    Props::Clock(north.At({2.2f, 2.6f, 0}));
    Props::Window(north.At({-1.2f, 2.4f, 0}), {1, 0.7f});
    Props::Poster(i_Set.At({k_West, 1.9f, 7}, -90), "📺", "TV TIL 9", k_Sky);
    Props::Poster(i_Set.At({k_East, 1.9f, 5.5f}, 90), "🃏", "NO BETTING", k_Reward);
}

} // namespace

SweepRoom BuildDayRoom(SceneObject& i_Parent) {
    const Model set;
    addShell(set, {.Height = k_Height, .Lower = Color::Hex(0x86b86a), .Trim = Color::Hex(0x5f9448)}, {});
    decorateDayRoom(set);
    Furnisher room(set.Build(i_Parent, "DayRoom"));
    const auto& people = Outfits::k_Prisoners;

    // Each footprint is that of the piece with whoever is on it, from the chair's back to the sleeper's hands.
    room.Add("Television", television, {0, 0, 11.55f}, 0, {1.6f, 1, 0.5f});
    const int couch = room.Add("Sofa", sofa, {0, 0, 9.4f}, 0, {1.8f, 1, 0.9f}, {0, 0, 0.03f});
    room.Seat(people[4], ePose::Sitting, couch, {0.33f, 0, 0.3f}, 0);
    room.Add("VendingMachine", Props::VendingMachine, {4.2f, 0, 11.5f}, 0, {1.2f, 2, 0.8f});
    const int cards = room.Add("CardTable", cardTable, {-2.8f, 0, 5.6f}, 0, {2.35f, 1, 1.35f}, {0.08f, 0, 0});
    room.Seat(people[0], ePose::Sitting, cards, {-0.45f, 0, 0}, 90);
    room.Seat(people[3], ePose::Sitting, cards, {0.45f, 0, 0}, -90);
    // Well to the right of where he comes in, so that his first steps after the crumbs there do not end at the reader.
    const int reading = room.Add("ReadingTable", readingTable, {3.3f, 0, 3}, 0, {1.2f, 1, 1.35f}, {0, 0, -0.27f});
    room.Seat(people[2], ePose::Sitting, reading, {0, 0, -0.35f}, 0);
    const int nap = room.Add("NapBench", napBench, {3.5f, 0, 8.6f}, 90, {2.35f, 1, 1.25f}, {0.22f, 0, 0});
    room.Seat(people[1], ePose::Lying, nap, {0, 0, 0}, -90);
    room.Seat(people[5], ePose::Standing, -1, {-4.1f, 0, 3.9f}, 120);
    room.Add("WaterCooler", Props::WaterCooler, {k_East - 0.35f, 0, 1.2f}, -90, {0.46f, 1, 0.5f}, {0, 0, -0.03f});
    room.Add("Plant", Props::PottedPlant, {k_West + 0.55f, 0, 11.4f}, 0, {0.7f, 1, 0.7f});

    room.Litter({{{0.8f, 0, 2.2f}, 0},
                 {{-3.4f, 0, 2.6f}, 1},
                 {{0.3f, 0, 5.4f}, 2},
                 {{-3.8f, 0, 8.2f}, 3},
                 {{-2.2f, 0, 10.8f}, 0},
                 {{2.2f, 0, 10.4f}, 1},
                 {{4, 0, 5.5f}, 3},
                 {{-0.2f, 0, 7.6f}, 2}});
    return room.Room();
}

SweepRoom BuildDiningRoom(SceneObject& i_Parent) {
    // The canteen's hall, moved so that the player comes in from its counter as he does into the day room.
    constexpr Vec3 k_Shift{0, 0, -Canteen::k_Hall.Min.y};
    SceneObject& root = i_Parent.AddChild("DiningRoom", k_Shift);
    BuildCanteen(root);
    // Its doors are shut while it is swept: the corridors beyond them are no part of the floor.
    const Model doors;
    for (const Vec3& door : {Canteen::k_WestDoor, Canteen::k_EastDoor}) {
        const float half = 0.8f;
        SteelDoor(doors.At(door + Vec3(door.x < 0 ? -0.05f : 0.05f, 0, half), 90), 2 * half, k_GuardDark);
    }
    doors.Build(root, "ShutDoors");
    Furnisher room(root);
    const auto& people = Outfits::k_Prisoners;
    // A table with its benches, and the backs of those who sit on them.
    const auto table = [](float i_Depth) { return Vec3(2.4f, 1, i_Depth); };

    // The tables are part of the hall; a bump shakes no table, only the nerves of who sits there.
    const int west = room.Add("SouthWestTable", Canteen::k_Tables[0], table(2.42f), {0, 0, 0.08f});
    room.Seat(people[0], ePose::Sitting, west, {-0.5f, 0, -0.5f}, 0);
    room.Seat(people[3], ePose::Sitting, west, {0.6f, 0, 0.5f}, 180);
    const int northWest = room.Add("NorthWestTable", Canteen::k_Tables[1], table(2.1f), {0, 0, 0.04f});
    room.Seat(people[2], ePose::Sitting, northWest, {0.3f, 0, 0.5f}, 180);
    const int middle = room.Add("MiddleTable", Canteen::k_Tables[2], table(2.43f), {0, 0, 0.2f});
    room.Seat(people[4], ePose::Lying, middle, {-0.4f, 0, 0.8f}, -90);
    room.Add("SouthEastTable", Canteen::k_Tables[3], table(2.02f));
    const int tonys = room.Add("NorthEastTable", Canteen::k_TonysTable, table(2.14f), {0, 0, -0.06f});
    // The ends of the middle table's and Big Tony's benches leave too narrow a gap to pass; a sign stands in it.
    room.Add("WetFloorSign", Props::WetFloorSign, Vec3(1.45f, 0, 6.2f) - k_Shift, 0, {0.5f, 1, 0.5f});
    room.Seat(people[1], ePose::Sitting, tonys, {0.5f, 0, -0.5f}, 0);
    room.Seat(people[5], ePose::Standing, -1, Vec3(-5.4f, 0, 5.4f) - k_Shift, 90);

    room.Litter({{{-0.6f, 0, 2.2f}, 3},
                 {{-5.4f, 0, 1.5f}, 0},
                 {{-0.6f, 0, 4.6f}, 2},
                 {{-2.9f, 0, 9}, 3},
                 {{2.3f, 0, 8.6f}, 0},
                 {{5.4f, 0, 7.4f}, 1},
                 {{5.3f, 0, 1.4f}, 2},
                 {{3.9f, 0, 9}, 1}},
                k_Shift);
    return room.Room();
}

} // namespace Cellblock
