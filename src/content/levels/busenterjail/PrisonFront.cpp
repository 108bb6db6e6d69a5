/*
 * Builds the outer wall with its gate, the paved yard, and the jail with its doors and bars. Still
 * parts are collected in a Model, often through At, which places shapes of the same Model relative
 * to another point, and they become one object when it is built. Moving parts are built as objects
 * of their own, named so that clips can find them: the drive-in's clip slides the gate leaves, and
 * the animator from AddJail moves the doors and the bars. Fronts are modelled facing -z, the side
 * from which the convoy arrives.
 */
#include "content/levels/busenterjail/PrisonFront.h"

#include "content/kit/Building.h"
#include "content/kit/Props.h"
#include "content/kit/Transitions.h"
#include "content/kit/WallProps.h"
#include "content/levels/busenterjail/ArrivalLayout.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "minigames/yard/busenterjail/JailDoorTriggers.h"

namespace Cellblock {
namespace {

using namespace ArrivalLayout;
using namespace Palette;

constexpr float k_WallHeight = 4, k_DoorHeight = 3.3f, k_HallDepth = 4; // metres
constexpr float k_HalfDoor = k_JailDoorWidth / 2;
constexpr Color k_Brick = Color::Hex(0xf0b48c), k_Carpet = Color::Hex(0xe0454b), k_Paving = Color::Hex(0xecd5a8);

/// A two-toned block with battlements, from one x to another; its face is at z = 0.
void modelRampart(const Model& i_Set, float i_From, float i_To, float i_Height, float i_Depth, Color i_Color) {
    // i_From must be the smaller x, or the length turns negative.
    const float middle = (i_From + i_To) / 2, length = i_To - i_From;
    // i_Proud is added to the full length and depth, so half of it sticks out on each side: the
    // trim's 0.3 stands 0.15 m in front of the face.
    const auto course = [&](float i_Y, float i_Thickness, float i_Proud, Color i_Tone) {
        i_Set.Box({middle, i_Y, i_Depth / 2}, {length + i_Proud, i_Thickness, i_Depth + i_Proud}, i_Tone).Round(0);
    };
    course(i_Height / 2, i_Height, 0, i_Color);
    course(0.6f, 1.2f, 0.1f, k_WallLower);
    course(i_Height, 0.3f, 0.3f, k_WallTrim);
    // About one merlon per 1.6 m, evenly spread: a block 8 m long gets five, the first 0.8 m from
    // its end. The lower limit gives a very short block one as well.
    const int merlons = std::max(RoundToInt(length / 1.6f), 1);
    for (int i = 0; i < merlons; ++i) {
        const float x = i_From + length * (float(i) + 0.5f) / float(merlons);
        i_Set.Box({x, i_Height + 0.4f, 0.3f}, {0.9f, 0.6f, 0.6f}, i_Color).Round(0);
        // Repeat keeps the fraction of i * 0.62, which scatters the bricks without a random
        // generator. On a wall 4 m high the first three sit at 1.6, 2.72 and 2.03. They lie just
        // in front of the face so as not to flicker against it.
        const Vec3 brick(x, 1.6f + Repeat(float(i) * 0.62f, 1) * (i_Height - 2.2f), -0.015f);
        i_Set.Panel(brick, {0.6f, 0.26f}, Shade(i_Color, 0.92f));
    }
}

void modelCellWindow(const Model& i_At) {
    i_At.Box({}, {1.4f, 1.4f, 0.16f}, k_Paper).Round(0);
    // The frame's front is at -0.08, the pane at -0.1 and the bars at -0.12, so that none is
    // buried in the one behind.
    i_At.Panel({0, 0, -0.1f}, {1.14f, 1.14f}, k_GuardDark);
    for (const float x : {-0.3f, 0.f, 0.3f}) i_At.Panel({x, 0, -0.12f}, {0.08f, 1.14f}, k_Chrome);
}

void modelBunting(const Model& i_Set, Vec3 i_From, Vec3 i_To) {
    const Color colors[] = {k_Danger, k_Reward, k_Guard, k_Go, k_Pink};
    // One flag per 0.55 m. Points less than about 0.28 m apart give no flags, and the loop then
    // doesn't reach the division in pointAt.
    const int flags = RoundToInt(Distance(i_From, i_To) / 0.55f);
    const auto pointAt = [&](int i_Index) {
        const float along = float(i_Index) / float(flags);
        // A parabola that is 0 at both ends and sags 0.55 m in the middle.
        return Lerp(i_From, i_To, along) - k_Up * (2.2f * along * (1 - along));
    };
    for (int i = 0; i < flags; ++i) {
        i_Set.Tube(pointAt(i), pointAt(i + 1), 0.015f, k_Paper).Sides(3);
        i_Set.Cutout((pointAt(i) + pointAt(i + 1)) / 2.f, {{-0.2f, 0}, {0, -0.45f}, {0.2f, 0}}, 0.02f, colors[i % 5]);
    }
}

void modelBalloons(const Model& i_At) {
    const std::pair<Vec3, Color> balloons[] = {
        {{-0.3f, 2.3f, 0}, k_Pink}, {{0.28f, 2.45f, -0.1f}, k_Reward}, {{0, 2.9f, 0.1f}, k_Water}};
    for (const auto& [at, color] : balloons) {
        i_At.Tube({0, 0.2f, 0}, at, 0.01f, k_Paper).Sides(3);
        i_At.Egg(at, {0.56f, 0.68f, 0.56f}, color).Sides(10);
    }
    i_At.Ball({0, 0.2f, 0}, 0.22f, k_Ink).Sides(8);
}

void modelCarpet(const Model& i_Door) {
    constexpr float k_Length = 16.5f, k_PostGap = 2.4f;
    // The carpet runs from the doorway out to z = -16.5. It lies 0.012 above the paving, with trim
    // and arrows at 0.02, to keep the layers apart.
    i_Door.Patch({0, 0.012f, -k_Length / 2}, {k_JailDoorWidth - 0.3f, k_Length}, k_Carpet);
    for (const float side : {-1.f, 1.f}) {
        i_Door.Patch({side * (k_HalfDoor - 0.35f), 0.02f, -k_Length / 2}, {0.1f, k_Length}, k_Reward);
        for (int i = 0; i < 5; ++i) {
            const Model post = i_Door.At({side * (k_HalfDoor + 0.15f), 0, -2.2f - k_PostGap * float(i)});
            post.Cone({0, 0.45f, 0}, 0.11f, 0.04f, 0.9f, k_Reward).Round(0).Sides(8);
            post.Ball({0, 0.95f, 0}, 0.11f, k_Reward).Sides(8);
            // Three straight pieces stand in for a sagging rope. The last point is one post gap
            // away, at the top of the next post.
            const Vec3 rope[] = {{0, 0.85f, 0}, {0, 0.58f, -0.8f}, {0, 0.58f, -1.6f}, {0, 0.85f, -k_PostGap}};
            // The fifth post has no neighbour, so the test on i leaves it without a rope.
            for (int j = 0; i < 4 && j < 3; ++j) post.Tube(rope[j], rope[j + 1], 0.04f, k_Purple).Sides(5);
        }
        Props::Bush(i_Door.At({side * 4, 0, -8.5f}, 90));
        modelBalloons(i_Door.At({side * 3.1f, 0, -1.2f}));
    }
    // The arrows are drawn upright and tipped by 90 degrees about x, which turns their upward
    // point towards the door.
    for (const float z : {-4.f, -7.5f, -11.f})
        i_Door.At({0, 0.02f, z}, {90, 0, 0})
            .Cutout({}, {{-0.7f, -0.4f}, {0, 0}, {0.7f, -0.4f}, {0.7f, 0}, {0, 0.4f}, {-0.7f, 0}}, 0.01f,
                    Shade(k_Carpet, 1.35f))
            .NoShadow();
}

void modelFlowerBed(const Model& i_At) {
    const Color petals[] = {k_White, k_Pink, k_Reward};
    i_At.Cylinder({}, 1.5f, 0.2f, k_Paper).Sides(24);
    i_At.Disc({0, 0.105f, 0}, 1.38f, k_Grass).Sides(24);
    for (int i = 0; i < 26; ++i) {
        // Turning by 137.5 degrees per flower while the radius grows with the square root spreads
        // them evenly, with no visible rows. The radius goes from 0.245 to about 1.25, inside the
        // grass disc of 1.38.
        const Model flower = i_At.At({}, 137.5f * float(i)).At({0, 0.2f, 0.245f * std::sqrt(float(i) + 1)}, 0, 0.8f);
        flower.Tube({0, -0.12f, 0}, {}, 0.012f, k_Leaf).Sides(3);
        for (int petal = 0; petal < 5; ++petal)
            flower.At({}, 72.f * float(petal)).Disc({0, 0, 0.065f}, 0.05f, petals[i % 3]).Sides(6);
        flower.Disc({0, 0.01f, 0}, 0.04f, k_Prisoner).Sides(6);
    }
}

/// It pecks at the paving, once in that many seconds.
void addPigeon(SceneObject& i_Parent, Vec3 i_Position, float i_Yaw, float i_Period) {
    constexpr Color k_Feathers = Color::Hex(0x9aa9cc);
    const Model bird;
    bird.Egg({0, 0.05f, 0}, {0.2f, 0.2f, 0.32f}, k_Feathers).Sides(10);
    bird.Egg({0, 0.08f, -0.1f}, {0.22f, 0.1f, 0.34f}, k_Steel).Sides(8);
    bird.Ball({0, 0.2f, 0.12f}, 0.075f, k_Feathers).Sides(10);
    bird.Cone({0, 0.19f, 0.22f}, 0.025f, 0, 0.08f, k_Prisoner).Turn({90, 0, 0}).Sides(5);
    // The legs are a model apart from the bird, so that they stand still while the body tips.
    const Model legs;
    for (const float side : {-1.f, 1.f}) {
        bird.Ball({side * 0.055f, 0.22f, 0.16f}, 0.018f, k_Ink).Sides(5);
        legs.Tube({side * 0.04f, 0, 0}, {side * 0.04f, 0.12f, 0}, 0.012f, k_Prisoner).Sides(4);
    }
    SceneObject& pigeon = legs.Build(i_Parent, "Pigeon", i_Position, i_Yaw);
    constexpr Vec3 k_Peck{65, 0, 0};
    // The bird's origin is at the top of the legs, which makes that the hinge. It dips twice
    // within the first 0.65 s, to 65 degrees each time, and stands upright for the rest of the
    // loop, so i_Period must be longer than that.
    AddClip(bird.Build(pigeon, "Bird", {0, 0.12f, 0}),
            AnimationClip(i_Period, eClipWrap::Loop)
                .Rotation("", {{0, {}}, {0.15f, k_Peck}, {0.3f, k_Peck / 2.f}, {0.42f, k_Peck}, {0.65f, {}}}));
}

void modelReception(const Model& i_Stop) {
    // The ring's inner radius equals the radius of the disc below, so the two can share a height
    // without overlapping.
    i_Stop.Disc({0, 0.012f, 0}, 0.72f, k_White, 0.6f);
    i_Stop.Disc({0, 0.012f, 0}, 0.6f, k_WallLower);
    const Model mat = i_Stop.At({0.05f, 0, -1.55f}, -4);
    // The mat is centred on the ground, so its top is at 0.03; the patch at 0.035 and the
    // lettering at 0.045 clear it.
    mat.Box({}, {1.9f, 0.06f, 0.9f}, k_WoodDark);
    mat.Patch({0, 0.035f, 0}, {1.74f, 0.74f}, k_Wood);
    mat.At({0, 0.045f, 0}, {90, 0, 0}).Text("WELCOME", {}, 0.33f, k_Ink);
    const Model desk = i_Stop.At({1.75f, 0, 1.3f}, 12);
    Props::Table(desk, {1.3f, 0.7f});
    Props::Mug(desk.At({0.4f, Props::k_TableHeight, 0}), k_Danger);
    Props::Books(desk.At({-0.25f, Props::k_TableHeight, 0}));
    desk.Box({0, 0.5f, -0.38f}, {1.2f, 0.38f, 0.04f}, k_GuardDark);
    desk.Text("CHECK-IN", {0, 0.5f, -0.41f}, 0.22f, k_White);
    Props::TrafficCone(i_Stop.At({-2.3f, 0, -0.9f}));
    Props::TrafficCone(i_Stop.At({-2.7f, 0, 1.6f}));
    modelFlowerBed(i_Stop.At({0.2f, 0, -4.3f}));
}

void modelFacade(const Model& i_Door) {
    constexpr float k_Keep = 4.6f, k_KeepHeight = 9.5f;
    for (const float side : {-1.f, 1.f}) {
        // On the left side the mirrored ends come in reverse order, and modelRampart needs the
        // smaller first: near 2 and far 4.6 become -4.6 and -2.
        const auto span = [&](float i_Near, float i_Far, float i_Z, float i_Height, Color i_Color) {
            modelRampart(i_Door.At({0, 0, i_Z}), std::min(side * i_Near, side * i_Far),
                         std::max(side * i_Near, side * i_Far), i_Height, 5, i_Color);
        };
        span(k_HalfDoor, k_Keep, 0, k_KeepHeight, k_Wall);
        // The wings stand 0.8 m behind the keep's face; the windows below use the same z to sit on
        // them.
        span(k_Keep, k_YardHalfWidth + 2, 0.8f, 7.5f, k_Brick);
        for (float x = k_Keep + 1.8f; x < k_YardHalfWidth; x += 2.8f)
            for (const float y : {2.8f, 5.5f}) modelCellWindow(i_Door.At({side * x, y, 0.8f}));
        modelCellWindow(i_Door.At({side * 3.3f, 7.4f, 0}));
        i_Door.Box({side * (k_HalfDoor + 0.12f), k_DoorHeight / 2, 0}, {0.4f, k_DoorHeight, 0.5f}, k_SteelDark);
    }
    // Fills the space above the doorway, from 3.3 up to 11, and stands 0.1 m proud of the keep. It
    // is also what hides the raised bars.
    i_Door.Box({0, (k_DoorHeight + 11) / 2, 2.45f}, {k_JailDoorWidth + 0.2f, 11 - k_DoorHeight, 5.1f}, k_Wall).Round(0);
    i_Door.Cutout({0, 11, 2.4f}, {{-3, 0}, {3, 0}, {0, 2.2f}}, 5.6f, k_Danger);
    Props::Clock(i_Door.At({0, 8.8f, -0.1f}, 0, 4));
    i_Door.Box({0, k_DoorHeight + 0.1f, -0.1f}, {k_JailDoorWidth + 0.7f, 0.4f, 0.6f}, k_SteelDark);
    i_Door.Box({0, 4.75f, -0.2f}, {5.4f, 1.9f, 0.24f}, k_Reward).Round(0.12f);
    i_Door.Panel({0, 4.75f, -0.33f}, {5.1f, 1.6f}, k_GuardDark);
    i_Door.Text("CELLBLOCK", {0, 5.05f, -0.36f}, 0.78f, k_White);
    // One large star and four small ones marked "#white", which reads as one star out of five.
    for (int star = -2; star <= 2; ++star)
        i_Door.Icon(star == -2 ? "⭐" : "⭐#white", {0.55f * float(star), 4.3f, -0.36f}, star == -2 ? 0.5f : 0.24f);
}

void modelHall(const Model& i_Door) {
    // The hall has a floor and a back wall but no side walls: the keep blocks on either side are 5
    // m deep and close it.
    Building::Floor(i_Door, {{-k_HalfDoor, 0}, {k_HalfDoor, k_HallDepth}}, Building::k_CorridorFloor);
    Building::Wall(i_Door, {-k_HalfDoor, k_HallDepth}, {k_HalfDoor, k_HallDepth}, {.Height = k_DoorHeight});
    modelBunting(i_Door, {-k_HalfDoor, 3.2f, 3.6f}, {k_HalfDoor, 3.2f, 3.6f});
}

void addDoors(SceneObject& i_Jail) {
    for (const auto& [name, side] : {std::pair("DoorLeft", -1.f), {"DoorRight", 1.f}}) {
        // The leaf's offset goes into the mesh, so the object's own origin stays in the middle of
        // the doorway. A position of zero therefore means shut, and a clip need only give the
        // slide.
        const Model model, leaf = model.At({side * k_HalfDoor / 2, 0, 0.3f});
        leaf.Box({0, k_DoorHeight / 2, 0}, {k_HalfDoor - 0.02f, k_DoorHeight, 0.16f}, k_Guard);
        leaf.Box({0, 0.35f, 0}, {k_HalfDoor - 0.3f, 0.4f, 0.2f}, k_GuardDark);
        leaf.Torus({side * -0.8f, 1.3f, -0.12f}, 0.17f, 0.045f, k_Reward).Turn({90, 0, 0}).Sides(10);
        modelCellWindow(leaf.At({0, 2.3f, -0.06f}, 0, 0.65f));
        model.Build(i_Jail, name);
    }
    const Model bars;
    for (float x = -2; x < 2.1f; x += 0.5f) bars.Tube({x, 0, 0}, {x, k_DoorHeight, 0}, 0.035f, k_SteelDark).Sides(6);
    for (const float y : {0.15f, 2.9f}) bars.Box({0, y, 0}, {k_JailDoorWidth, 0.12f, 0.1f}, k_SteelDark);
    // Built one door height up, inside the block over the doorway; lowering it to y = 0 closes the
    // opening.
    bars.Build(i_Jail, "Bars", {0, k_DoorHeight, 0.1f});
}

} // namespace

SceneObject& AddOuterWall(SceneObject& i_Parent) {
    // The wall stops at the outer edge of the gate's piers, 1.6 m beyond the road on both sides.
    constexpr float k_Pier = k_RoadHalfWidth + 1.6f, k_GateHeight = 3.6f;
    // gate adds to set from the gate's position, so building set below includes it.
    const Model set, gate = set.At(k_Gate);
    modelRampart(set, -k_YardHalfWidth, k_RoadX - k_Pier, k_WallHeight, 1, k_Wall);
    modelRampart(set, k_RoadX + k_Pier, k_YardHalfWidth, k_WallHeight, 1, k_Wall);
    modelRampart(gate.At({0, 0, -0.4f}), -k_Pier, -k_RoadHalfWidth, 7, 1.8f, k_Brick);
    modelRampart(gate.At({0, 0, -0.4f}), k_RoadHalfWidth, k_Pier, 7, 1.8f, k_Brick);
    gate.Box({0, 7, -0.5f}, {8.4f, 2.1f, 0.4f}, k_Reward).Round(0.2f);
    gate.Panel({0, 7, -0.73f}, {8, 1.7f}, k_GuardDark);
    gate.Text("STATE PRISON", {0, 7.25f, -0.78f}, 1, k_White);
    gate.Text("YOU'LL NEVER WANT TO LEAVE", {0, 6.5f, -0.78f}, 0.42f, k_Reward);
    for (const float side : {-1.f, 1.f}) {
        Props::Watchtower(gate.At({side * 8.2f, 0, side > 0 ? -2 : 3}, 0, 1.35f));
        Props::WallLamp(gate.At({side * 4.2f, 4.4f, -0.4f}, 0, 2.2f), Shade(k_Danger, 1.2f));
    }
    SceneObject& wall = set.Build(i_Parent, "OuterWall");

    // The leaves need a parent at the gate, because the drive-in's clip gives their positions
    // relative to it.
    SceneObject& leaves = wall.AddChild("Gate", k_Gate + Vec3(0, 0, 0.5f));
    for (const auto& [name, side] : {std::pair("GateLeft", -1.f), {"GateRight", 1.f}}) {
        const Model leaf;
        for (float x = 0.1f; x < k_RoadHalfWidth; x += 0.46f)
            leaf.Tube({side * x, 0, 0}, {side * x, k_GateHeight, 0}, 0.06f, k_SteelDark).Sides(5);
        leaf.Box({side * k_RoadHalfWidth / 2, k_GateHeight, 0}, {k_RoadHalfWidth, 0.2f, 0.2f}, k_SteelDark);
        leaf.Box({side * k_RoadHalfWidth / 2, 0.7f, 0}, {k_RoadHalfWidth, 1.2f, 0.2f}, k_Guard);
        // Half of a plate that spans the joint; the two halves meet at x = 0 when the gate is
        // shut.
        leaf.Box({side * 0.3f, 2, 0}, {0.6f, 0.9f, 0.3f}, k_Reward);
        leaf.Build(leaves, name);
    }
    return wall;
}

void AddForecourt(SceneObject& i_Parent) {
    const Model set;
    Building::Floor(set, {{-k_YardHalfWidth, 0}, {k_YardHalfWidth, k_JailDoor.z}},
                    {k_Paving, Shade(k_Paving, 0.95f), 2});
    // The floor ends at the door's z, but the jail's wings stand 0.8 m farther back. These strips,
    // 1 m deep, cover the gap and leave out the doorway, where the hall has its own floor.
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (k_HalfDoor + 0.01f + k_YardHalfWidth / 2) + k_JailDoor.x;
        set.Patch({x, 0, k_JailDoor.z + 0.5f}, {k_YardHalfWidth, 1}, k_Paving);
    }
    Building::HazardStripe(set, {k_RoadX - k_RoadHalfWidth, 1.5f}, {k_RoadX + k_RoadHalfWidth, 1.5f}, 0.5f);
    // The bay's lines run along x, since the bus has turned by 90 degrees when it parks.
    for (const float z : {-1.9f, 1.9f})
        Building::Stripe(set, {k_BusParked.x - 4.5f, k_BusParked.z + z}, {k_BusParked.x + 4.3f, k_BusParked.z + z});
    modelCarpet(set.At(k_JailDoor));
    modelReception(set.At(k_CheckStop));
    for (const Vec2& at : {Vec2(-5.5f, 26.5f), Vec2(7.5f, 26.5f), Vec2(-15, 26.5f)}) {
        set.Cylinder({at.x, 0.12f, at.y}, 1.4f, 0.24f, k_Grass).Sides(14);
        Props::Tree(set.At({at.x, 0, at.y}, 30 * at.x));
    }
    Props::Bench(set.At({5.2f, 0, 18.5f}, 90));
    Props::Bin(set.At({5, 0, 16.6f}));
    Props::Crate(set.At({-3.6f, 0, 20.5f}, 15));
    Props::Barrel(set.At({-4.6f, 0, 21.2f}));
    for (const float side : {-1.f, 1.f})
        modelBunting(set.At(k_JailDoor).Shadowless(), {side * 2.6f, 6.4f, -0.3f}, {side * 11, 6.9f, 0.5f});
    SceneObject& forecourt = set.Build(i_Parent, "Forecourt");
    // The pigeons are children of the built forecourt, so they come after Build. With periods of
    // 1.7 and 2.3 s they fall into step again only after 39.1 s.
    addPigeon(forecourt, k_CheckStop + Vec3(-1.05f, 0, -2.4f), 110, 1.7f);
    addPigeon(forecourt, k_CheckStop + Vec3(1.45f, 0, -0.9f), 235, 2.3f);
}

Animator& AddJail(SceneObject& i_Parent) {
    const Model model;
    modelFacade(model.Shadowless());
    modelHall(model.Shadowless());
    SceneObject& jail = model.Build(i_Parent, "Jail", k_JailDoor);
    addDoors(jail);

    // Stops 5 cm short of half the doorway. The open leaves disappear into the keep blocks beside
    // it.
    constexpr float k_Slide = k_HalfDoor - 0.05f;
    auto& animator = jail.Add<Animator>();
    AnimatorLayer& doors = animator.Graph().Base();
    // A state without a clip: the leaves rest where they were built.
    doors.State("Shut");
    // There is a single key for each leaf, so the half-second fade does the sliding, in both
    // directions.
    doors.Hold(
        JailBuilding::k_OpenDoors,
        AnimationClip(1).Position("DoorLeft", {{0, {-k_Slide, 0, 0}}}).Position("DoorRight", {{0, {k_Slide, 0, 0}}}),
        "Shut", 0.5f);
    // A layer of its own lets the bars drop whatever the doors are doing.
    AnimatorLayer& bars = animator.Graph().AddLayer(1);
    bars.State("Raised");
    // The bars hang for 0.6 s, then fall and bounce to rest at 1.3 s. The first key equals their
    // built position, so starting without a fade makes no jump.
    bars.Hold(
        k_LockUp,
        AnimationClip(1.3f).Position("Bars", {{0.6f, {0, k_DoorHeight, 0.1f}}, {1.3f, {0, 0, 0.1f}, eEase::OutBounce}}),
        "Raised", 0);
    return animator;
}

} // namespace Cellblock
