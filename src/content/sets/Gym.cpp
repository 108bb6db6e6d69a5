/*
 * Builds the gym in two layers. The shell, the mirrors, the fixed equipment and the strip of yard
 * beyond the door are drawn into one Model, whose Build gives the root object. Camera zones,
 * lockers, treadmill, kettlebell stand, lifting bench and onlookers are then added beneath that
 * root and handed back in the Gym, so that callers can reach them one by one. The treadmill's belt
 * stands still until DriveBelt gives it a Treadmill to follow. Two further helpers put down
 * markers with arrows leading to them.
 */
#include "content/sets/Gym.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/WallProps.h"
#include "minigames/yard/gym/Treadmill.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

// k_Floor is a rectangle in (x, z), so its y values are z here and Max.y is the north wall.
constexpr float k_West = Gym::k_Floor.Min.x, k_East = Gym::k_Floor.Max.x, k_North = Gym::k_Floor.Max.y;
constexpr float k_Near = -12; ///< metres: the floor runs on under the camera
constexpr float k_Height = 8; ///< metres: taller than the camera stands
constexpr float k_DoorWidth = 1.4f;
constexpr Color k_Rubber = Color::Hex(0x4b5468), k_RubberAlt = Color::Hex(0x444c5f);
constexpr Color k_Mirror = Color::Hex(0xcfe6f2);
constexpr float k_BeltLength = 1.7f, k_BeltWidth = 0.62f; ///< metres
constexpr int k_Slats = 12;

/// Moves the belt's slats towards the back as fast as the treadmill runs; it stands still without one.
class TreadmillBelt final : public Component {
public:
    // Empty until DriveBelt sets it.
    Ref<Treadmill> m_Treadmill;
    float m_TopSpeed = 3.2f; ///< metres a second at full speed

protected:
    void OnUpdate() override {
        if (!m_Treadmill) return;
        // Velocity scales the top speed: at 0.5, a frame of 0.1 s moves the belt 0.5 * 3.2 * 0.1 =
        // 0.16 m. Wrapping at one belt length keeps the offset small, so it loses no precision
        // however long he runs.
        m_Offset = std::fmod(m_Offset + m_Treadmill->Velocity() * m_TopSpeed * Time::Delta(), k_BeltLength);
        // Each child counts as a slat and is moved, so nothing else may hang under the belt
        // object.
        const std::vector<SceneObject*> slats = Object().Children();
        for (size_t i = 0; i < slats.size(); ++i) {
            // Slats are spread evenly, shifted by the offset and wrapped, so one that runs off the
            // back returns at the front. With 12 slats and an offset of 0.3, slat 11 comes to
            // 1.558 + 0.3 = 1.858, wraps to 0.158 and is placed at -0.692.
            const float z = std::fmod(float(i) * k_BeltLength / float(slats.size()) + m_Offset, k_BeltLength);
            slats[i]->SetLocalPosition({0, 0, z - k_BeltLength / 2});
        }
    }

private:
    // Metres the belt has moved, less its whole rounds.
    float m_Offset = 0;
};

void addRoom(const Model& i_Set) {
    const WallStyle walls{.Height = k_Height, .Lower = Color::Hex(0x5b7fb8), .Trim = Color::Hex(0x3f5f94)};
    Floor(i_Set, {{k_West, k_Near}, {k_East, k_North}}, {k_Rubber, k_RubberAlt});
    // The walls go clockwise as seen from above, each with the room on its right hand. The extra
    // 0.24 m at the northern corners closes the gap where two walls meet.
    Wall(i_Set, {k_West, k_Near}, {k_West, k_North + 0.24f}, walls);
    const float cellsDoor = Gym::k_CellsDoor.x;
    // A doorway has its opening in the middle of its span, so the far end is the near end mirrored
    // about the door. With a wall at -6 and a door at -4, for example, the span would end at 2 *
    // -4 + 6 = -2, and the plain wall carries on from there.
    Doorway(i_Set, {k_West, k_North}, {2 * cellsDoor - k_West, k_North}, k_DoorWidth, walls);
    Wall(i_Set, {2 * cellsDoor - k_West, k_North}, {k_East + 0.24f, k_North}, walls);
    const float yardDoor = Gym::k_YardDoor.z;
    // The same mirroring, about the yard door's z and running south from the north wall.
    Doorway(i_Set, {k_East, k_North}, {k_East, 2 * yardDoor - k_North}, k_DoorWidth, walls);
    Wall(i_Set, {k_East, 2 * yardDoor - k_North}, {k_East, k_Near}, walls);

    // The lifting area is marked off, and the way out is painted on the floor.
    Stripe(i_Set, {-4.2f, 3.3f}, {5.6f, 3.3f}, 0.1f, k_Reward);
    Stripe(i_Set, {-4.2f, 3.3f}, {-4.2f, 7.6f}, 0.1f, k_Reward);
    HazardStripe(i_Set, {k_East - 0.2f, yardDoor + 0.9f}, {k_East - 0.2f, yardDoor - 0.9f});
    i_Set.At({3.2f, 0.01f, 0.4f}, Vec3(90, 0, 0)).Text("GYM", {}, 0.9f, k_Paper.WithAlpha(0.35f));

    // What lies beyond the yard door: the corner of the court, and the fence.
    const float yard = k_East + 0.24f;
    // The asphalt and the two stretches of grass meet edge to edge without overlapping; when one
    // is resized, its neighbours must follow.
    Ground(i_Set, {{yard, k_Near}, {yard + 14, k_North + 4}}, k_Asphalt);
    DistantGround(i_Set, {{yard + 14, -40}, {90, 70}}, k_Grass);
    DistantGround(i_Set, {{yard, k_North + 4}, {yard + 14, 70}}, k_Grass);
    Stripe(i_Set, {yard + 4, k_Near}, {yard + 4, k_North + 3}, 0.12f, k_Paper);
    Fence(i_Set, {yard + 11, k_North + 3}, {yard + 11, k_Near});

    // The floor runs on under the camera, and the doors lead on only for the walks that take him through them: unseen
    // walls keep the stick to the gym and the corner of the yard.
    const float south = Gym::k_Floor.Min.y;
    Barrier(i_Set, {k_West, south}, {yard + 11, south});
    Barrier(i_Set, {k_East, k_North + 3}, {yard + 11, k_North + 3});
    // Set half a metre beyond the north wall and twice as wide as the opening, so he can step into
    // the doorway but not round the end of the barrier.
    Barrier(i_Set, {cellsDoor - k_DoorWidth, k_North + 0.5f}, {cellsDoor + k_DoorWidth, k_North + 0.5f});
    Props::BasketballHoop(i_Set.At({yard + 7.5f, 0, k_North + 1.5f}));
    Props::Bench(i_Set.At({yard + 2.4f, 0, -2.5f}, 90), 1.8f, k_Prisoner);
    Props::LampPost(i_Set.At({yard + 1, 0, 5.5f}));
    Props::Watchtower(i_Set.At({yard + 16, 0, 14}));
    // Turning each tree by its own z makes copies of one model look different: -180, 120 and 660
    // degrees.
    for (const Vec2& at : {Vec2(yard + 14, -6), Vec2(yard + 15, 4), Vec2(yard + 13.5f, 22)})
        Props::Tree(i_Set.At({at.x, 0, at.y}, 30 * at.y));
    i_Set.At({yard + 6, 0.3f, -1.2f}).Ball({}, 0.3f, k_Prisoner);
}

void addMirrors(const Model& i_Set) {
    // Nothing is reflected: a pale, faintly glowing panel with a slanting streak passes for glass.
    // Frame, panel and streak step towards the room, at z -0.04, -0.045 and -0.05, so that none
    // hides the next.
    for (const float x : {-2.3f, 0.9f, 3.9f}) {
        const Model mirror = i_Set.At({x, 1.6f, k_North});
        mirror.Box({0, 0, -0.02f}, {2.6f, 1.9f, 0.04f}, k_Chrome).NoShadow();
        mirror.Panel({0, 0, -0.045f}, {2.48f, 1.78f}, k_Mirror).FadeDown(Shade(k_Mirror, 0.8f)).Glow(0.5f);
        mirror.Panel({-0.5f, 0.2f, -0.05f}, {0.16f, 1.3f}, k_White.WithAlpha(0.45f)).Turn({0, 0, -25});
    }
    Props::Sign(i_Set.At({0.9f, 2.8f, k_North}), "NO PAIN NO GAIN", k_Danger, 0.25f);
    Props::Clock(i_Set.At({5.6f, 2.2f, k_North}));
    Props::Poster(i_Set.At({-5.2f, 3, k_North}), "💪", "FLEX", k_Reward);
    Props::Sign(i_Set.At({Gym::k_CellsDoor.x, 2.7f, k_North}), "CELLS", k_GuardDark, 0.24f);
}

void wallBars(Model i_Model) {
    for (const float x : {-0.75f, 0.75f}) i_Model.Box({x, 1.4f, -0.06f}, {0.08f, 2.8f, 0.12f}, k_Wood).Solid();
    // Ten rungs from 0.25 m to 0.25 + 9 * 0.27 = 2.68 m, which stays just under the tops of the
    // 2.8 m posts.
    for (int i = 0; i < 10; ++i)
        i_Model.Tube({-0.72f, 0.25f + 0.27f * float(i), -0.08f}, {0.72f, 0.25f + 0.27f * float(i), -0.08f}, 0.025f,
                     k_WoodDark);
}

/// A standing bag on a weighted base. Nothing hangs above it: a rope from a ceiling that the view cuts away would cross
/// whoever stands beyond the bag, as if it were drawn over him.
void punchingBag(Model i_Model) {
    i_Model.Cylinder({0, 0.12f, 0}, 0.34f, 0.24f, k_SteelDark).Round(0.06f).Solid();
    i_Model.Cylinder({0, 0.32f, 0}, 0.12f, 0.18f, k_Steel);
    i_Model.Cylinder({0, 0.95f, 0}, 0.24f, 1.05f, k_Danger).Round(0.1f).Solid();
    // The band is 5 mm wider than the bag, or it would be buried inside it.
    i_Model.Cylinder({0, 1.12f, 0}, 0.245f, 0.08f, k_Ink);
}

void dumbbellRack(Model i_Model) {
    i_Model.Box({0, 0.4f, 0}, {1.6f, 0.06f, 0.4f}, k_SteelDark).Solid();
    i_Model.Box({0, 0.8f, 0.05f}, {1.6f, 0.06f, 0.3f}, k_SteelDark);
    for (const float x : {-0.75f, 0.75f}) i_Model.Box({x, 0.42f, 0}, {0.06f, 0.84f, 0.4f}, k_Steel);
    for (int i = 0; i < 4; ++i) {
        Props::Dumbbell(i_Model.At({-0.55f + 0.37f * float(i), 0.31f, 0}, 90, 0.8f));
        Props::Dumbbell(i_Model.At({-0.55f + 0.37f * float(i), 0.71f, 0.05f}, 90, 0.65f));
    }
}

void mat(Model i_Model, Color i_Color) {
    i_Model.Box({0, 0.025f, 0}, {1, 0.05f, 1.9f}, i_Color).Round(0.02f);
}

void addEquipment(const Model& i_Set) {
    // Wall pieces are modelled for the north wall, facing -z: a yaw of 90 fits them to the east
    // wall and -90 to the west.
    wallBars(i_Set.At({k_East, 0, -1.2f}, 90));
    punchingBag(i_Set.At(Gym::k_PunchingBag));
    dumbbellRack(i_Set.At({k_East - 0.35f, 0, 4.6f}, 90));
    // The quarter turn lays the mats' 1.9 m along x. They cover -1.55 to 0.35 and 0.45 to 2.35,
    // leaving 0.1 m between them.
    mat(i_Set.At({-0.6f, 0, 0.3f}, 90), k_Guard);
    mat(i_Set.At({1.4f, 0, 0.3f}, 90), k_Leaf);
    Props::WaterCooler(i_Set.At({-5.5f, 0, 6.9f}, -90));
    // One of the onlookers sits here; his place in addOnlookers must move with the bench.
    Props::Bench(i_Set.At({1.5f, 0, -2.4f}), 1.6f, k_Prisoner);
    Props::Dumbbell(i_Set.At({0.3f, 0, -2.2f}, 30));
    Props::Bin(i_Set.At({-5.4f, 0, -2.4f}));
    Props::Poster(i_Set.At({k_West, 2.1f, 5.6f}, -90), "🏋️", "LIFT", k_Sky);
    Props::Window(i_Set.At({k_West, 2.3f, -0.8f}, -90), {1.4f, 1});
    Props::Sign(i_Set.At({k_East, 2.75f, Gym::k_YardDoor.z}, 90), "YARD", k_Leaf, 0.26f);
    Props::WallLamp(i_Set.At({k_East, 2.4f, Gym::k_YardDoor.z + 1.2f}, 90));
}

SceneObject& addTreadmill(SceneObject& i_Root) {
    const auto frame = [](Model i_Model) {
        const float deck = Gym::k_TreadmillDeck;
        i_Model.Box({0, deck / 2, 0.1f}, {0.86f, deck - 0.02f, 2.1f}, k_SteelDark).Round(0.04f);
        i_Model.Box({0, deck - 0.02f, 0}, {k_BeltWidth + 0.02f, 0.02f, k_BeltLength + 0.1f}, k_Ink).Round(0);
        // The rails and the console stand at the -z end, so the runner faces -z and the slats
        // travel towards +z beneath him.
        for (const float x : {-0.42f, 0.42f}) {
            i_Model.Box({x, deck + 0.01f, 0.1f}, {0.1f, 0.05f, 2.06f}, k_Steel).Round(0.02f);
            i_Model.Tube({x, deck, -0.9f}, {x * 0.9f, 1.2f, -1.05f}, 0.035f, k_Chrome);
            i_Model.Tube({x * 0.9f, 1.05f, -1.02f}, {x * 0.9f, 1.05f, -0.55f}, 0.03f, k_Chrome);
        }
        i_Model.Box({0, 1.22f, -1.06f}, {0.62f, 0.12f, 0.16f}, k_Steel).Round(0.03f).Turn({-30, 0, 0});
        i_Model.Panel({0, 1.24f, -1.14f}, {0.36f, 0.07f}, k_Go).Turn({-30, 0, 0}).Glow(0.8f);
    };
    SceneObject& treadmill = AddProp(i_Root, "Treadmill", frame, Gym::k_Treadmill);
    // DriveBelt finds this object by its name. It also carries the slats' height, since the belt
    // sets their own y to 0, and holds them just clear of the black bed.
    SceneObject& belt = treadmill.AddChild("Belt", {0, Gym::k_TreadmillDeck + 0.005f, 0});
    for (int i = 0; i < k_Slats; ++i) {
        const auto slat = [](Model i_Model) {
            i_Model.Box({}, {k_BeltWidth - 0.04f, 0.012f, 0.05f}, Shade(k_Ink, 1.6f)).Round(0);
        };
        // The same places that TreadmillBelt works out for an offset of 0, from -0.85 to 0.708, so
        // the slats don't jump on its first update.
        AddProp(belt, "Slat", slat, {0, 0, (float(i) / k_Slats - 0.5f) * k_BeltLength});
    }
    belt.Add<TreadmillBelt>();
    return treadmill;
}

// The origin is up at the handle, and the bell reaches 0.31 * i_Size below it. To stand one on a
// surface, raise it by about that much.
void kettlebell(Model i_Model, Color i_Color, float i_Size = 1) {
    const Model bell = i_Model.At({}, 0, i_Size);
    bell.Ball({0, -0.17f, 0}, 0.13f, i_Color);
    bell.Cylinder({0, -0.3f, 0}, 0.08f, 0.02f, k_Ink);
    bell.Torus({0, -0.04f, 0}, 0.085f, 0.02f, k_SteelDark).Turn({0, 0, 0});
}

SceneObject& addKettlebellStand(SceneObject& i_Root) {
    const auto stand = [](Model i_Model) {
        // The stand's origin is the marked spot on the floor, and the rack is set 0.75 m beyond
        // it.
        const Model rack = i_Model.At({0, 0, 0.75f});
        rack.Box({0, 0.3f, 0}, {1.3f, 0.05f, 0.36f}, k_SteelDark).Solid();
        for (const float x : {-0.6f, 0.6f}) rack.Box({x, 0.15f, 0}, {0.06f, 0.3f, 0.34f}, k_Steel);
        for (int i = 0; i < 4; ++i)
            kettlebell(rack.At({-0.45f + 0.3f * float(i), 0.33f + 0.3f * 0.8f, 0}, 0, 0.8f), i % 2 ? k_Danger : k_Ink);
        i_Model.Disc({0, 0.006f, 0}, 0.45f, k_Reward.WithAlpha(0.6f), 0.4f);
    };
    SceneObject& object = AddProp(i_Root, "KettlebellStand", stand, Gym::k_Kettlebell);
    // An object of its own, so that it can move apart from the rack. Raised 0.3 m at full size, it
    // rests on the floor.
    AddProp(object, "Kettlebell", [](Model i_Model) { kettlebell(i_Model, k_Guard); }, {0, 0.3f, -0.15f});
    return object;
}

SceneObject& addBench(SceneObject& i_Root) {
    const auto bench = [](Model i_Model) {
        const float seat = Gym::k_BenchHeight;
        // The pad's top comes out at exactly k_BenchHeight: its middle lies 0.06 m below, and it
        // is 0.12 m thick. The legs end at its underside.
        i_Model.Box({0, seat - 0.06f, 0}, {1.3f, 0.12f, 0.32f}, k_Danger).Round(0.05f);
        for (const float x : {-0.5f, 0.5f})
            i_Model.Box({x, (seat - 0.12f) / 2, 0}, {0.08f, seat - 0.12f, 0.5f}, k_Steel);
        for (const float z : {-0.45f, 0.45f}) {
            i_Model.Box({0.72f, 0.55f, z}, {0.07f, 1.1f, 0.07f}, k_SteelDark);
            i_Model.Box({0.64f, 1.02f, z}, {0.12f, 0.05f, 0.06f}, k_Chrome);
        }
        i_Model.Box({0.72f, 0.03f, 0}, {0.3f, 0.06f, 1.1f}, k_SteelDark);
    };
    SceneObject& object = AddProp(i_Root, "Bench", bench, Gym::k_Bench);
    const auto bar = [](Model i_Model) {
        i_Model.Tube({0, 0, -0.95f}, {0, 0, 0.95f}, 0.018f, k_Chrome);
        // Mirrors the weights to both ends. Cylinders stand upright, so the turn of 90 degrees
        // lays them along the bar. They begin outside the uprights, which are at 0.45 m.
        for (const float z : {-1.f, 1.f}) {
            i_Model.Cylinder({0, 0, z * 0.72f}, 0.21f, 0.07f, k_Ink).Turn({90, 0, 0});
            i_Model.Cylinder({0, 0, z * 0.79f}, 0.16f, 0.05f, k_Danger).Turn({90, 0, 0});
            i_Model.Cylinder({0, 0, z * 0.66f}, 0.035f, 0.05f, k_Chrome).Turn({90, 0, 0});
        }
    };
    // Rests on the hooks: their tops are at 1.02 + 0.025 = 1.045 m, and the bar's underside at
    // 1.06 - 0.018 = 1.042 m.
    AddProp(object, "Bar", bar, {0.62f, 1.06f, 0});
    return object;
}

UniversalMainCameraController& addZones(SceneObject& i_Root) {
    UniversalMainCameraController& zones = AddCameraZones(i_Root, Gym::k_Follow);
    AddCameraZone(zones, "InCell", {.At = {-2.6f, 0, 2.3f}, .Pitch = 46, .Distance = 11, .Lift = 0.4f});
    // Uses the same k_Follow as the controller itself, so both have to keep one framing.
    AddCameraZone(zones, "Gym", Gym::k_Follow, nullptr, true);
    return zones;
}

SceneObject& addOnlookers(SceneObject& i_Root) {
    SceneObject& onlookers = i_Root.AddChild("Onlookers");
    // The pose is chosen through the graph's default values, so it needs no script to set it
    // later. The same goes for the seated man below.
    AddExtra(onlookers, Outfits::k_Prisoners[0], Gym::k_Boxer, 70).Graph().SetDefault("Pointing", 1);
    AddExtra(onlookers, Outfits::k_Prisoners[4], {1.5f, 0, -2.55f}, 160).Graph().SetDefault("Sit", 1);
    AddExtra(onlookers, Outfits::k_Prisoners[3], {2.2f, 0, 6.9f}, 120);
    AddExtra(onlookers, Outfits::k_Prisoners[5], {-4.8f, 0, 6.4f}, 150);
    return onlookers;
}

} // namespace

Gym BuildGym(SceneObject& i_Parent) {
    const Model set;
    addRoom(set);
    addMirrors(set);
    addEquipment(set);
    // Build creates the root, so it must come before the parts that hang beneath it. Braced
    // initialisers run in the order written, which is also the order in which those parts are
    // added.
    SceneObject& root = set.Build(i_Parent, "Gym");
    return {.Root = root,
            .Zones = addZones(root),
            .Lockers = AddLocker(root, Gym::k_Lockers, -90, 4),
            .Treadmill = addTreadmill(root),
            .KettlebellStand = addKettlebellStand(root),
            .Bench = addBench(root),
            .Onlookers = addOnlookers(root)};
}

// The yaw of -90 matches the one the lockers are built with. i_From is where the arrows start.
Marker& AddLockerMarker(SceneObject& i_Parent, Vec3 i_From) {
    Marker& marker = AddMarker(i_Parent, "LockerMarker", Gym::k_AtLockers, -90);
    AddArrowsToMarker(marker, i_From);
    return marker;
}

// As for the lockers, but with the name, place and yaw left to the caller, so that it serves
// either door.
Marker& AddWayOutMarker(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw, Vec3 i_From) {
    Marker& marker = AddMarker(i_Parent, std::move(i_Name), i_Position, i_Yaw);
    AddArrowsToMarker(marker, i_From);
    return marker;
}

// Needs a Gym from BuildGym, whose treadmill has the child "Belt" with its TreadmillBelt; the
// result of the search is used unchecked. A later call replaces the treadmill that the belt
// follows.
void DriveBelt(const Gym& i_Gym, Treadmill& i_Treadmill) {
    i_Gym.Treadmill.FindChild("Belt")->Require<TreadmillBelt>().m_Treadmill = i_Treadmill;
}

} // namespace Cellblock
