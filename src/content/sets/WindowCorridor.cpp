/*
 * Builds a corridor of barred windows with a painted view, one of which serves as the frame for a
 * pane that the level adds. Walls, furniture and grounds go into one Model, which Build turns into
 * the root, and the exit door is then hung on that root as a moving part. Positions are not
 * centred on the origin: the corridor lies in the classroom's coordinates and takes the z of its
 * doors from there. PaintYardView stands outside the unnamed namespace because the header offers
 * it to other sets.
 */
#include "content/sets/WindowCorridor.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;

constexpr WallStyle k_Walls{};
constexpr float k_North = WindowCorridor::k_Floor.Max.y, k_South = WindowCorridor::k_Floor.Min.y;
constexpr float k_West = WindowCorridor::k_Floor.Min.x, k_East = WindowCorridor::k_Floor.Max.x;
constexpr float k_Thickness = k_Walls.Thickness, k_DoorWidth = 1.4f; // metres
constexpr float k_LowWall = 0.9f; ///< metres: the south wall, between the camera and the player
// The clean windows take their height from the dirty pane, so moving k_Pane up or down moves the
// whole row.
constexpr float k_PaneHeight = WindowCorridor::k_Pane.y; ///< metres to the middle of every window
constexpr Vec2 k_WindowSize{1, 1.5f};
constexpr float k_Windows[] = {6, 13.6f, 16.1f}; ///< x of the clean ones

/// A window whose glass shows the yard, in a deep steel frame, with bars outside.
void barredWindow(const Model& i_Wall) {
    const Model window = i_Wall.Shadowless();
    const Vec2 half = k_WindowSize / 2.f;
    PaintYardView(window.At({0, 0, -0.004f}), k_WindowSize);
    const int gaps = 4;
    // Four gaps need three bars, so i starts at 1: x = 1/4 - 0.5 = -0.25, then 0 and 0.25.
    // Starting at 0 would put a bar on the frame.
    for (int i = 1; i < gaps; ++i) {
        const float x = k_WindowSize.x * float(i) / float(gaps) - half.x;
        window.Tube({x, -half.y, -0.012f}, {x, half.y, -0.012f}, 0.022f, k_SteelDark).Sides(6);
    }
    window.Tube({-half.x, 0.2f, -0.012f}, {half.x, 0.2f, -0.012f}, 0.02f, k_SteelDark).Sides(6);
    // The frame stands just outside the glass, so that the soap on the pane's edges shows.
    for (const float side : {-1.f, 1.f})
        window.Box({side * (half.x + 0.045f), 0, -0.05f}, {0.1f, k_WindowSize.y + 0.18f, 0.1f}, k_Steel);
    window.Box({0, half.y + 0.045f, -0.05f}, {k_WindowSize.x + 0.18f, 0.1f, 0.1f}, k_Steel);
    // The sill is wider than the frame and stands 6.5 cm further into the room.
    window.Box({0, -half.y - 0.045f, -0.08f}, {k_WindowSize.x + 0.3f, 0.09f, 0.17f}, k_Steel);
}

void walls(const Model& i_Set) {
    Floor(i_Set, WindowCorridor::k_Floor, k_CorridorFloor);
    // Tall enough to fill the close view of the pane up to the top of a long screen.
    Wall(i_Set, {k_West - k_Thickness, k_North}, {k_East + k_Thickness, k_North}, {.Height = 4.2f});
    // Doorway gets only the ends of the wall and a width, while the doors, signs and stripe use
    // k_DoorZ. A change to the floor or to the classroom's side door has to keep the openings and
    // k_DoorZ in line.
    Doorway(i_Set, {k_West, k_South}, {k_West, k_North}, k_DoorWidth, k_Walls);
    Doorway(i_Set, {k_East, k_North}, {k_East, k_South}, k_DoorWidth, k_Walls);
    Wall(i_Set, {k_East + k_Thickness, k_South}, {k_West - k_Thickness, k_South}, {.Height = k_LowWall});
    // What lies beyond the doors: the classroom's is shut, and a stretch of the next corridor follows the other.
    const Model classroomDoor = i_Set.At({k_West - k_Thickness / 2, 0, WindowCorridor::k_DoorZ}, -90);
    // This leaf is part of the static set and can't open. Under the turn of -90 the local x axis
    // runs north, so -0.7 moves the leaf's origin to the south edge of the opening.
    SteelDoor(classroomDoor.At({-k_DoorWidth / 2, 0, 0}), k_DoorWidth, k_WoodDark);
    Props::Sign(i_Set.At({k_West, 2.6f, WindowCorridor::k_DoorZ}, -90), "CLASS", k_Reward, 0.2f);
    // The floor goes on to 4 m past the east wall, x = 22.5, so k_BeyondExit at 19.8 still has
    // ground under it. The lawn in grounds() begins at the same x, and the two must change
    // together.
    Floor(i_Set, {{k_East + k_Thickness, k_South}, {k_East + 4, k_North}}, k_CorridorFloor);
    Props::Sign(i_Set.At({k_East, 2.6f, WindowCorridor::k_DoorZ}, 90), "DAY ROOM", k_Go, 0.2f);
    HazardStripe(i_Set, {k_East - 0.2f, WindowCorridor::k_DoorZ + 0.75f},
                 {k_East - 0.2f, WindowCorridor::k_DoorZ - 0.75f});
}

/// Along the north wall, from west to east.
void furnish(const Model& i_Set) {
    // Gives a spot on the north wall's face. The height defaults to 0 for things that stand on the
    // floor, such as the radiators.
    const auto onWall = [&](float i_X, float i_Y = 0) { return i_Set.At({i_X, i_Y, k_North}); };
    for (const float x : k_Windows) {
        barredWindow(onWall(x, k_PaneHeight));
        Props::Radiator(onWall(x), 1);
    }
    // The dirty one's frame and view: its glass, grime and tools are the level's.
    barredWindow(onWall(WindowCorridor::k_Pane.x, k_PaneHeight));
    Props::Radiator(onWall(WindowCorridor::k_Pane.x), 1);
    // The buckets stand east of the pane, at x = 11.8 and 12.5, since k_WashingSpot is on its west
    // side at 9.85.
    Props::Bucket(i_Set.At({WindowCorridor::k_Pane.x + 0.8f, 0, k_North - 0.35f}, 20));
    Props::MopBucket(i_Set.At({WindowCorridor::k_Pane.x + 1.5f, 0, k_North - 0.4f}, -30));

    Props::NoticeBoard(onWall(8.2f, 1.75f));
    Props::Bench(i_Set.At({8.2f, 0, k_North - 0.35f}, 180), 1.6f, k_Prisoner);
    Props::Poster(onWall(9.45f, 1.9f), "🪟", "KEEP IT CLEAN", k_Sky);
    Props::Clock(onWall(14.85f, 2.45f));
    Props::FireExtinguisher(onWall(14.85f, 1.1f));
    Props::WetFloorSign(i_Set.At({12.75f, 0, k_North - 0.55f}, 25));
    Props::PottedPlant(i_Set.At({k_East - 0.45f, 0, k_North - 0.45f}));
    Props::Bin(i_Set.At({k_West + 0.5f, 0, k_North - 0.4f}));
    // The pipe is as long as the corridor, so it must hang at its middle: (4.24 + 18.5) / 2 is
    // 11.37, entered here as 11.4. This number doesn't follow k_Floor.
    Props::WallPipe(onWall(11.4f, 2.75f), k_East - k_West, k_Steel);
    for (const float x : {7.1f, 12.3f, 17.f}) Props::WallLamp(onWall(x, 2.35f));
    for (const float x : {7.5f, 12.5f}) Props::Drain(i_Set.At({x, 0, 28.4f}));
    Props::Stool(i_Set.At({k_West + 0.6f, 0, k_South + 0.5f}));
}

/// The yard beyond the north wall and grass all round.
void grounds(const Model& i_Set) {
    constexpr float k_Far = 140, k_Fence = 40; // metres
    const float north = k_North + k_Thickness, south = k_South - k_Thickness;
    const float path = south - 2.6f; // the middle of the walk along the low wall
    // The southern grass is split in two to leave a strip of 1.4 m for the sandy walk, so grass
    // and sand don't lie in one plane there. The other pieces go west, east and north of the
    // building.
    for (const Rect& lawn : {Rect{{-k_Far, -k_Far}, {k_Far, path - 0.7f}}, Rect{{-k_Far, path + 0.7f}, {k_Far, south}},
                             Rect{{-k_Far, south}, {k_West - k_Thickness, north}},
                             Rect{{k_East + 4, south}, {k_Far, north}}, Rect{{-k_Far, north}, {k_Far, k_Far}}})
        DistantGround(i_Set, lawn, k_Grass);
    DistantGround(i_Set, {{-k_Far, path - 0.7f}, {k_Far, path + 0.7f}}, k_Sand);
    const Model outside = i_Set.Shadowless();
    // Bushes stand every 2.5 m from x = 5.44. Odd i adds a lamp post halfway to the next bush, at
    // 9.19, 14.19 and 19.19.
    for (int i = 0; i < 6; ++i) {
        const float x = k_West + 1.2f + 2.5f * float(i);
        Props::Bush(outside.At({x, 0, south - 0.7f}, 50.f * float(i)));
        if (i % 2) Props::LampPost(outside.At({x + 1.25f, 0, path - 1.1f}));
    }
    Props::Bench(outside.At({9.5f, 0, path - 1.2f}), 1.8f, k_Wood);
    Props::Tree(outside.At({3, 0, path - 3}));
    Props::Tree(outside.At({16.5f, 0, path - 3.5f}, 120));
    const Model yard = i_Set.Shadowless();
    DistantGround(yard, {{2, north + 3}, {22, north + 9}}, k_Sand);
    Props::BasketballHoop(yard.At({8, 0, north + 8.5f}));
    Props::Bench(yard.At({15, 0, north + 4}), 1.8f, k_Wood);
    Props::Watchtower(yard.At({22, 0, k_Fence - 2}));
    Props::Watchtower(yard.At({-3, 0, k_Fence + 6}));
    Fence(yard, {-k_Far / 2, k_Fence}, {k_Far / 2, k_Fence}, 3.2f);
    // Vec2 holds x and z here. Turning by 37 * x gives the trees different angles without a random
    // number, so the yard looks the same on every build.
    for (const Vec2& at : {Vec2(0, 34), Vec2(4, 45), Vec2(12, 48), Vec2(19, 44), Vec2(25, 33), Vec2(-6, 30),
                           Vec2(27, 24), Vec2(-4, 20), Vec2(9, 21), Vec2(20, 19)})
        Props::Tree(yard.At({at.x, 0, at.y}, 37 * at.x));
}

} // namespace

// Draws flat layers, of which a smaller z is nearer to the viewer. Sky, grass and the spacing of
// the posts scale with i_Size, but the discs' radii and the clouds' places are fixed in metres. At
// 1 by 1.5 they fit; in a frame less than about 0.7 wide the tree would stick out at the side.
void PaintYardView(const Model& i_Model, Vec2 i_Size) {
    const Vec2 half = i_Size / 2.f;
    // The sky takes the upper three quarters and the grass the lower one. For a height of 1.5 the
    // sky is centred at 0.1875 and 1.125 high, so it ends at -0.375, where the grass begins.
    i_Model.Panel({0, half.y * 0.25f, 0}, {i_Size.x, i_Size.y * 0.75f}, Color::Hex(0x6cc8f7))
        .FadeDown(Shade(k_Sky, 1.3f))
        .Glow();
    i_Model.Panel({0, -half.y * 0.75f, 0}, {i_Size.x, i_Size.y * 0.25f}, Shade(k_Grass, 1.1f)).Glow(0.8f);
    i_Model.Panel({0, -half.y * 0.5f + 0.06f, -0.001f}, {i_Size.x, 0.05f}, Shade(k_Steel, 1.4f)).Glow(0.6f);
    for (int i = 0; i < 5; ++i) {
        // The half step centres the five posts in equal fifths: for a width of 1 they stand at
        // -0.4, -0.2, 0, 0.2 and 0.4.
        const float x = i_Size.x * (float(i) + 0.5f) / 5 - half.x;
        i_Model.Panel({x, -half.y * 0.5f + 0.02f, -0.001f}, {0.025f, 0.16f}, Shade(k_Steel, 1.3f)).Glow(0.6f);
    }
    // A disc lies flat on the ground unless turned; -90 about x stands it up to face -z like the
    // panels.
    i_Model.Disc({half.x * 0.45f, half.y * 0.6f, -0.001f}, 0.1f, Shade(k_Reward, 1.25f))
        .Turn({-90, 0, 0})
        .Sides(14)
        .Glow();
    // A puff's x and y are its place and its z is the radius, not a depth.
    for (const Vec3& puff : {Vec3(-0.22f, 0.3f, 0.08f), Vec3(-0.1f, 0.33f, 0.1f), Vec3(0.02f, 0.3f, 0.07f)})
        i_Model.Disc({puff.x, puff.y, -0.001f}, puff.z, k_White).Turn({-90, 0, 0}).Sides(12).Glow();
    // At -0.002 the tree lies in front of the fence, which is at -0.001.
    i_Model.Disc({-half.x * 0.55f, -half.y * 0.35f, -0.002f}, 0.16f, Shade(k_Leaf, 1.1f))
        .Turn({-90, 0, 0})
        .Sides(12)
        .Glow(0.7f);
}

WindowCorridor BuildWindowCorridor(SceneObject& i_Parent) {
    const Model set;
    walls(set);
    furnish(set);
    grounds(set);
    SceneObject& root = set.Build(i_Parent, "WindowCorridor");
    // The door is turned by 90 to stand in the east wall, at half its thickness. It is given no
    // width here, so AddSwingDoor's own default has to suit the opening of k_DoorWidth.
    Animator& door = AddSwingDoor(root, "ExitDoor", {k_East + k_Thickness / 2, 0, WindowCorridor::k_DoorZ}, 90);
    return {.Root = root, .ExitDoor = door};
}

} // namespace Cellblock
