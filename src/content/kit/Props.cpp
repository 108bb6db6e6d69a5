/*
 * Builds furniture and dressing out of primitive shapes, added through a Model that is passed in
 * by value. At() gives a Model with a frame of its own inside the caller's, so compound props such
 * as the canteen table or the shelves can place whole props, and tilted or repeated parts can be
 * written in simple local numbers. What blocks a figure is kept apart from the looks: either one
 * shape is marked Solid(), or a plain Block() stands in for several thin parts. Flat details lie a
 * few millimetres off the surface behind them, because two faces in one plane would flicker.
 */
#include "content/kit/Props.h"

namespace Cellblock::Props {
namespace {

using namespace Palette;

// Signs of x and z, in order around the rectangle. LaundryCart colours by the parity of the index,
// so this order is what gives diagonal corners the same colour there.
const Vec2 k_Corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

void addLegs(const Model& i_Model, Vec2 i_Span, float i_Height, float i_Radius = 0.04f) {
    for (const Vec2& corner : k_Corners) {
        const Vec2 at = corner * i_Span / 2.f;
        i_Model.Tube({at.x, 0, at.y}, {at.x, i_Height, at.y}, i_Radius, k_Steel);
    }
}

/// A made-up mattress on its frame, with its top at the origin.
void addBerth(const Model& i_Model, Color i_Blanket) {
    i_Model.Box({0, -0.21f, 0}, {1.08f, 0.1f, 2.14f}, k_Steel);
    i_Model.Box({0, -0.09f, 0}, {1, 0.18f, 2.06f}, k_Paper).Round(0.07f);
    i_Model.Box({0, -0.06f, -0.34f}, {1.05f, 0.2f, 1.42f}, i_Blanket).Round(0.08f);
    i_Model.Box({0, -0.05f, 0.3f}, {1.07f, 0.22f, 0.26f}, Shade(i_Blanket, 1.45f)).Round(0.08f);
    // The blanket's top is at -0.06 + 0.1 = 0.04, so this stripe lies 4 mm above it.
    i_Model.Patch({0, 0.044f, -0.75f}, {0.9f, 0.09f}, Shade(i_Blanket, 1.45f));
    i_Model.Box({0, 0.05f, 0.76f}, {0.68f, 0.17f, 0.4f}, k_White).Round(0.08f).Turn({-8, 4, 0});
}

// Also brings the collider for the whole bed, since addBerth() adds none.
void addBedPosts(const Model& i_Model, float i_Height) {
    for (const Vec2& corner : k_Corners) {
        const Vec3 foot(corner.x * 0.54f, 0, corner.y * 1.07f);
        i_Model.Tube(foot, WithY(foot, i_Height), 0.045f, k_Steel);
        i_Model.Ball(WithY(foot, i_Height), 0.065f, k_Steel).Sides(8);
    }
    i_Model.Tube({-0.54f, i_Height - 0.12f, 1.07f}, {0.54f, i_Height - 0.12f, 1.07f}, 0.035f, k_Steel);
    // One block from the floor to the top of the posts. For a bunk it also fills the space between
    // the two berths.
    i_Model.Block({0, i_Height / 2, 0}, {1.1f, i_Height, 2.2f});
}

} // namespace

void Bed(Model i_Model, Color i_Blanket) {
    // Only the berth is lifted; the posts below take the unshifted model because they start at the
    // floor.
    addBerth(i_Model.At({0, k_MattressHeight, 0}), i_Blanket);
    addBedPosts(i_Model, 0.75f);
}

void Bunk(Model i_Model, Color i_Lower, Color i_Upper) {
    addBerth(i_Model.At({0, k_MattressHeight, 0}), i_Lower);
    addBerth(i_Model.At({0, 1.85f, 0}), i_Upper);
    addBedPosts(i_Model, 2.15f);
    // The ladder has just this one upright. The rungs run from x = -0.54, inside the corner post,
    // which serves as the other.
    i_Model.Tube({-0.1f, 0.25f, -1.1f}, {-0.1f, 1.65f, -1.1f}, 0.03f, k_Steel);
    for (const float y : {0.7f, 1.02f, 1.34f}) i_Model.Tube({-0.54f, y, -1.1f}, {-0.1f, y, -1.1f}, 0.025f, k_Chrome);
}

// The lathe takes its outline as pairs of radius and height. Ending on radius 0 closes the bowl at
// 0.385, and the water lies 5 mm above that.
void Toilet(Model i_Model) {
    const Color china = Shade(k_Chrome, 1.65f);
    i_Model
        .Lathe({0, 0, -0.12f},
               {{0.22f, 0}, {0.16f, 0.12f}, {0.19f, 0.22f}, {0.28f, 0.32f}, {0.29f, 0.385f}, {0, 0.385f}}, china)
        .Scale({1, 1, 1.15f})
        .Sides(12);
    // The ring's hole has a radius of about 0.235 - 0.058 = 0.177, so the edge of the water, at
    // 0.22, is hidden under the seat.
    i_Model.Torus({0, 0.41f, -0.12f}, 0.235f, 0.058f, k_White).Scale({1.03f, 0.8f, 1.17f}).Sides(12);
    i_Model.Disc({0, 0.39f, -0.12f}, 0.22f, k_Water).Scale({1, 1, 1.15f}).Sides(12).Glow(0.3f);
    i_Model.Box({0, 0.62f, 0.27f}, {0.58f, 0.56f, 0.24f}, china).Round(0.07f);
    i_Model.Box({0, 0.92f, 0.26f}, {0.63f, 0.07f, 0.28f}, k_White);
    i_Model.Box({-0.17f, 0.78f, 0.13f}, {0.14f, 0.04f, 0.05f}, k_Steel).Round(0);
    i_Model.Cylinder({0.14f, 1.03f, 0.26f}, 0.08f, 0.15f, k_Pink).Sides(10);
    i_Model.Disc({0.14f, 1.108f, 0.26f}, 0.03f, k_WoodDark).Sides(6);
    i_Model.Block({0, 0.45f, -0.03f}, {0.6f, 0.9f, 0.86f});
}

// The upper face is at k_TableHeight exactly, as the top's middle is half its thickness lower. The
// legs end at 0.65, inside the apron that spans 0.56 to 0.66. Both sides of i_Size must be well
// over 0.22, or the legs meet or change places.
void Table(Model i_Model, Vec2 i_Size, Color i_Top) {
    i_Model.Box({0, k_TableHeight - 0.045f, 0}, {i_Size.x, 0.09f, i_Size.y}, i_Top);
    i_Model.Box({0, k_TableHeight - 0.14f, 0}, {i_Size.x - 0.14f, 0.1f, i_Size.y - 0.14f}, k_SteelDark).Round(0);
    addLegs(i_Model, i_Size - 0.22f, k_TableHeight - 0.1f, 0.045f);
    i_Model.Block({0, k_TableHeight / 2, 0}, {i_Size.x, k_TableHeight, i_Size.y});
}

void CanteenTable(Model i_Model, float i_Length) {
    Table(i_Model, {i_Length, 0.9f}, k_Paper);
    // A bench is 0.42 m deep, so its inner edge is at 0.59, which leaves 0.14 m to the table's
    // edge at 0.45.
    for (const float z : {-0.8f, 0.8f}) Bench(i_Model.At({0, 0, z}), i_Length, k_Prisoner);
}

void Bench(Model i_Model, float i_Length, Color i_Seat) {
    // Each pass adds one plank, to the front or back, and one foot, to the left or right. The
    // planks leave a 2 cm slit between them. The feet end at 0.32, the underside of the planks,
    // and stand 0.25 m in from the ends, so a length must be over 0.5.
    for (const float side : {-1.f, 1.f}) {
        i_Model.Box({0, k_SeatHeight - 0.04f, side * 0.11f}, {i_Length, 0.08f, 0.2f}, i_Seat);
        i_Model.Box({side * (i_Length / 2 - 0.25f), k_SeatHeight / 2 - 0.04f, 0}, {0.09f, k_SeatHeight - 0.08f, 0.36f},
                    k_Steel);
    }
    i_Model.Block({0, k_SeatHeight / 2, 0}, {i_Length, k_SeatHeight, 0.42f});
}

void Stool(Model i_Model) {
    i_Model.Cylinder({0, k_SeatHeight - 0.045f, 0}, 0.24f, 0.09f, k_Danger).Round(0.04f);
    addLegs(i_Model, Vec2(0.26f), k_SeatHeight - 0.05f, 0.03f);
    i_Model.Block({0, k_SeatHeight / 2, 0}, {0.4f, k_SeatHeight, 0.4f});
}

void Chair(Model i_Model, Color i_Color) {
    i_Model.Box({0, k_SeatHeight - 0.035f, 0}, {0.52f, 0.07f, 0.5f}, i_Color);
    i_Model.Box({0, 0.8f, 0.25f}, {0.52f, 0.28f, 0.07f}, i_Color);
    addLegs(i_Model, Vec2(0.42f), k_SeatHeight - 0.05f, 0.03f);
    for (const float x : {-0.21f, 0.21f}) i_Model.Tube({x, 0.35f, 0.21f}, {x, 0.72f, 0.25f}, 0.028f, k_Steel);
    // The collider ends at the seat; the backrest, from 0.66 to 0.94, is outside it.
    i_Model.Block({0, k_SeatHeight / 2, 0}, {0.5f, k_SeatHeight, 0.5f});
}

void Lockers(Model i_Model, int i_Count, Color i_Color) {
    const float width = 0.55f * float(i_Count);
    i_Model.Box({0, 0.95f, 0}, {width + 0.05f, 1.9f, 0.5f}, Shade(i_Color, 0.72f)).Solid();
    for (int i = 0; i < i_Count; ++i) {
        // Centres the row on the origin: three lockers are 1.65 wide and get doors at -0.55, 0 and
        // 0.55. The frame's z = 0 is the front face of the door, so the slats at -0.003 lie just
        // before it.
        const Model door = i_Model.At({0.55f * (float(i) + 0.5f) - width / 2, 0, -0.28f});
        door.Box({0, 0.99f, 0.03f}, {0.48f, 1.68f, 0.06f}, i_Color);
        for (const float y : {1.52f, 1.6f, 1.68f}) door.Panel({0, y, -0.003f}, {0.28f, 0.035f}, Shade(i_Color, 0.55f));
        door.Panel({0, 1.32f, -0.003f}, {0.18f, 0.1f}, k_Paper);
        door.Box({0.15f, 0.95f, -0.01f}, {0.045f, 0.2f, 0.05f}, k_Chrome).Round(0);
    }
}

void Shelves(Model i_Model) {
    addLegs(i_Model, {1.54f, 0.44f}, 1.75f, 0.035f);
    for (const float y : {0.15f, 0.95f, 1.75f}) i_Model.Box({0, y, 0}, {1.64f, 0.06f, 0.54f}, k_Wood);
    // Boards are 0.06 thick, so things stand 0.03 above a board's middle: 0.18, 0.98 and 1.78.
    // Cartons bring their own colliders, which matters for the top one, as the block below ends at
    // 1.8.
    Carton(i_Model.At({-0.4f, 0.18f, 0}));
    Carton(i_Model.At({0.4f, 0.98f, 0}, 6), {0.55f, 0.35f, 0.4f});
    Carton(i_Model.At({-0.3f, 1.78f, 0}, -8), {0.5f, 0.3f, 0.4f});
    // One x serves two boards: the tins go at -0.58, -0.35 and -0.12 on the middle board and
    // mirrored on the lowest, each time on the side that the carton leaves free.
    for (float x = -0.58f; const Color& tin : {k_Danger, k_Reward, k_Leaf}) {
        i_Model.Cylinder({x, 1.11f, -0.08f}, 0.095f, 0.26f, tin);
        i_Model.Cylinder({-x, 0.31f, -0.08f}, 0.095f, 0.26f, Shade(tin, 1.3f));
        x += 0.23f;
    }
    i_Model.Block({0, 0.9f, 0}, {1.6f, 1.8f, 0.5f});
}

void Crate(Model i_Model, float i_Side) {
    // Scaled by the side, so everything below is written for a cube of side 1 around the origin.
    // Only the inner box of 0.92 is solid; the battens reach 0.5 and so stand 0.04 of a side proud
    // of the collider.
    const Model crate = i_Model.At({0, i_Side / 2, 0}, 0, i_Side);
    crate.Box({}, Vec3(0.92f), Shade(k_Wood, 0.9f)).Round(0).Solid();
    // Each turn adds a single upright, at the right of its face, so that four turns give every
    // vertical edge exactly one.
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const Model face = crate.At({}, yaw);
        for (const float y : {-0.43f, 0.43f})
            face.Box({0, y, -0.43f}, {0.72f, 0.14f, 0.14f}, Shade(k_Wood, 1.15f)).Round(0);
        face.Box({0.43f, 0, -0.43f}, {0.145f, 1, 0.145f}, Shade(k_Wood, 1.15f)).Round(0.02f);
        face.Box({0, 0, -0.46f}, {1.05f, 0.13f, 0.05f}, k_Wood).Round(0).Turn({0, 0, 45});
    }
    for (const float x : {-0.13f, 0.13f}) crate.Patch({x, 0.465f, 0}, {0.02f, 0.8f}, k_WoodDark);
}

void Carton(Model i_Model, Vec3 i_Size) {
    i_Model.Box({0, i_Size.y / 2, 0}, i_Size, Color::Hex(0xdcb079)).Solid();
    // The tape wraps over the top and down the upper part of front and back, 4 mm proud. At a
    // height of 0.45 it runs from 0.266 to 0.454.
    i_Model.Box({0, i_Size.y * 0.8f, 0}, {0.1f, i_Size.y * 0.4f + 0.008f, i_Size.z + 0.008f}, Shade(k_Sand, 1.4f))
        .Round(0.02f);
    i_Model.Panel(i_Size * Vec3(0.25f, 0.3f, -0.5f) - Vec3(0, 0, 0.003f), Vec2(i_Size) * 0.25f, k_Paper);
}

void Barrel(Model i_Model, Color i_Color) {
    i_Model.Cylinder({0, 0.47f, 0}, 0.35f, 0.94f, i_Color).Solid();
    for (const float y : {0.3f, 0.64f, 0.94f})
        i_Model.Torus({0, y, 0}, 0.345f, 0.019f, Shade(i_Color, 0.75f)).Sides(16);
    i_Model.Cylinder({0.16f, 0.95f, 0.1f}, 0.055f, 0.04f, k_Chrome);
}

void Bin(Model i_Model) {
    i_Model.Cone({0, 0.32f, 0}, 0.23f, 0.29f, 0.64f, k_Leaf).Solid();
    i_Model.Lathe({0, 0.62f, 0}, {{0, 0}, {0.32f, 0}, {0.32f, 0.06f}, {0.2f, 0.14f}, {0, 0.16f}}, Shade(k_Leaf, 0.75f))
        .Solid();
    i_Model.Torus({0, 0.77f, 0}, 0.08f, 0.019f, k_Chrome, 180).Turn({0, 0, 90}).Turn({0, 90, 0});
}

void MopBucket(Model i_Model) {
    // The outline climbs the outside, crosses the rim and comes down inside to a floor at 0.3, so
    // the pail is hollow only above that.
    i_Model.Lathe({}, {{0, 0}, {0.2f, 0}, {0.27f, 0.4f}, {0.23f, 0.4f}, {0.22f, 0.3f}, {0, 0.3f}}, k_Reward).Solid();
    // Slightly wider than the hollow at this height, about 0.222, so that its edge is buried in
    // the wall and leaves no gap.
    i_Model.Disc({0, 0.32f, 0}, 0.23f, k_Water).Sides(16);
    for (const Vec3& at : {Vec3(-0.1f, 0.35f, -0.06f), Vec3(-0.02f, 0.34f, -0.13f)}) i_Model.Ball(at, 0.058f, k_White);
    i_Model.Egg({0.06f, 0.36f, 0.06f}, {0.24f, 0.2f, 0.24f}, k_Paper);
    i_Model.Rod({0.06f, 0.4f, 0.06f}, {0.2f, 1.5f, 0.24f}, 0.025f, k_Wood);
}

void Bucket(Model i_Model, Color i_Color) {
    i_Model.Lathe({}, {{0, 0}, {0.13f, 0}, {0.17f, 0.32f}, {0.155f, 0.32f}, {0.145f, 0.26f}, {0, 0.26f}}, i_Color)
        .Solid();
    i_Model.Disc({0, 0.27f, 0}, 0.15f, Shade(k_Water, 1.2f)).Sides(14);
    for (const Vec3& at : {Vec3(-0.05f, 0.29f, -0.04f), Vec3(0.04f, 0.29f, 0.05f), Vec3(0.07f, 0.28f, -0.05f)})
        i_Model.Ball(at, 0.04f, k_White).Sides(8);
    // The arch passes through k_BucketHandle, which callers can use as the point to hold. Its
    // other points are fixed, so a new height there needs new shoulders here.
    i_Model.Pipe(
        {{-0.165f, 0.3f, 0}, {-0.12f, 0.47f, 0}, {0, k_BucketHandle.y, 0}, {0.12f, 0.47f, 0}, {0.165f, 0.3f, 0}},
        0.009f, k_SteelDark);
    i_Model.Box({0, k_BucketHandle.y - 0.005f, 0}, {0.1f, 0.03f, 0.03f}, k_Ink);
}

void WetFloorSign(Model i_Model) {
    for (const float yaw : {0.f, 180.f}) {
        // Each leaf hangs from its top edge and leans 16 degrees. Its foot is 0.79 down the leaf,
        // which is 0.79 * cos 16 = 0.76 below the hinge: just on the floor. A change of tilt,
        // length or hinge height needs the others to follow.
        const Model leaf = i_Model.At({0, 0.76f, 0}, Vec3(16, yaw, 0));
        leaf.Box({0, -0.39f, -0.02f}, {0.46f, 0.8f, 0.04f}, k_Reward);
        leaf.Cutout({0, -0.42f, -0.04f}, {{-0.17f, -0.13f}, {0.17f, -0.13f}, {0, 0.19f}}, 0.008f, k_Danger);
        leaf.Panel({0, -0.39f, -0.047f}, {0.035f, 0.11f}, k_White);
        leaf.Panel({0, -0.49f, -0.047f}, {0.035f, 0.035f}, k_White);
    }
    i_Model.Block({0, 0.38f, 0}, {0.46f, 0.76f, 0.5f}); // the leaves' feet, spread apart
}

void TrafficCone(Model i_Model) {
    i_Model.Box({0, 0.025f, 0}, {0.44f, 0.05f, 0.44f}, k_Prisoner);
    i_Model.Cone({0, 0.33f, 0}, 0.17f, 0.04f, 0.58f, k_Prisoner);
    i_Model.Block({0, 0.3f, 0}, {0.44f, 0.6f, 0.44f}); // as wide as its foot, so that no one steps onto it
    // The body's radius is about 0.114 at the band's lower edge and 0.083 at its upper one, so
    // radii of 0.12 and 0.09 keep the band just outside it.
    i_Model.Cone({0, 0.36f, 0}, 0.12f, 0.09f, 0.14f, k_White).Sides(16);
}

void PottedPlant(Model i_Model) {
    const Color clay = Color::Hex(0xd9774f);
    i_Model
        .Lathe({},
               {{0.18f, 0}, {0.24f, 0.34f}, {0.28f, 0.34f}, {0.28f, 0.44f}, {0.22f, 0.44f}, {0.22f, 0.38f}, {0, 0.38f}},
               clay)
        .Solid();
    i_Model.Disc({0, 0.39f, 0}, 0.23f, Shade(k_WoodDark, 0.6f)).Sides(12);
    // Seven steps of 51 degrees make 357, nearly a full turn. Odd leaves lean out further than
    // even ones, and each has its lower end 2 cm under the shared pivot, so that they grow from
    // one spot.
    for (int i = 0; i < 7; ++i)
        i_Model.At({0, 0.38f, 0}, Vec3(i % 2 ? 36 : 16, 51 * i, 0))
            .Egg({0, 0.36f, 0}, {0.24f, 0.76f, 0.07f}, i % 2 ? k_Leaf : k_Grass)
            .Sides(8);
}

void WaterCooler(Model i_Model) {
    i_Model.Box({0, 0.48f, 0}, {0.46f, 0.96f, 0.44f}, k_Paper).Round(0.05f).Solid();
    i_Model.Panel({0, 0.66f, -0.223f}, {0.3f, 0.28f}, k_Steel);
    i_Model.Box({-0.07f, 0.74f, -0.24f}, Vec3(0.07f), k_Danger);
    i_Model.Box({0.07f, 0.74f, -0.24f}, Vec3(0.07f), k_Guard);
    i_Model.Cylinder({0, 1.22f, 0}, 0.2f, 0.54f, Shade(k_Water, 1.3f)).Round(0.1f).FadeDown(k_Water).Glow(0.3f);
}

void VendingMachine(Model i_Model) {
    i_Model.Box({0, 1, 0}, {1.1f, 2, 0.7f}, k_Danger).Round(0.07f).Solid();
    const Model front = i_Model.At({0, 0, -0.353f});
    front.Panel({-0.13f, 1.2f, 0}, {0.68f, 1.2f}, Shade(k_Sky, 1.4f)).FadeDown(k_Sky).Glow();
    const Color snacks[] = {k_Reward, k_Leaf, k_Purple, k_Prisoner, k_Pink};
    // Three columns by three rows: the remainder picks the column and the whole division the row.
    // Number 5 is in column 2 and row 1, at x = 0.08 and y = 1.19, and takes the first colour
    // again.
    for (int i = 0; i < 9; ++i)
        front
            .Box({-0.34f + 0.21f * float(i % 3), 0.82f + 0.37f * float(i / 3), 0}, {0.15f, 0.24f, 0.05f}, snacks[i % 5])
            .Round(0)
            .Glow(0.6f);
    front.Panel({0.36f, 1.35f, 0}, {0.18f, 0.6f}, k_SteelDark);
    front.Panel({0.36f, 1.55f, -0.003f}, {0.12f, 0.08f}, k_Go).Glow();
    front.Box({-0.13f, 0.32f, 0}, {0.68f, 0.24f, 0.06f}, k_Ink);
}

void LaundryCart(Model i_Model) {
    i_Model.Box({0, 0.48f, 0}, {1.1f, 0.62f, 0.72f}, k_Guard).Round(0.08f).Solid();
    i_Model.Box({0, 0.78f, 0}, {1.18f, 0.07f, 0.8f}, k_Chrome);
    for (int i = 0; const Vec2& corner : k_Corners) {
        i_Model.Cylinder({corner.x * 0.42f, 0.09f, corner.y * 0.28f}, 0.09f, 0.06f, k_Ink).Turn({90, 0, 0});
        i_Model.Egg({corner.x * 0.24f, 0.84f, corner.y * 0.13f}, {0.56f, 0.3f, 0.42f}, i % 2 ? k_Paper : k_Prisoner)
            .Turn({0, 20 * i, 12})
            .Sides(10);
        ++i;
    }
}

void Drain(Model i_Model) {
    i_Model.Disc({0, 0.004f, 0}, 0.22f, Shade(k_Steel, 1.3f)).Sides(16);
    // The outer slits are shorter, 0.22 against 0.32, to stay inside the round plate.
    for (const float z : {-0.1f, 0.f, 0.1f}) i_Model.Patch({0, 0.007f, z}, {0.32f - std::abs(z), 0.04f}, k_SteelDark);
}

void Mug(Model i_Model, Color i_Color) {
    i_Model.Cylinder({0, 0.075f, 0}, 0.07f, 0.15f, i_Color);
    i_Model.Disc({0, 0.153f, 0}, 0.053f, k_WoodDark).Sides(10);
    i_Model.Torus({0.065f, 0.08f, 0}, 0.045f, 0.014f, i_Color, 180).Turn({90, 0, 0});
}

void Books(Model i_Model) {
    for (int i = 0; const Color& cover : {k_Guard, k_Danger, k_Leaf}) {
        // The yaw looks random but is fixed: -10, 7 and 18 degrees for the three books.
        const Model book = i_Model.At({0, 0.035f + 0.07f * float(i), 0}, float(i * i * 17 % 40 - 10));
        book.Box({}, {0.26f, 0.07f, 0.34f}, cover).Round(0.012f);
        // The pages are shifted to +x, where they stick out 4.5 mm past the cover, and are 3 mm
        // longer at both ends. At -x the cover hides them, which makes the spine.
        book.Box({0.012f, 0, 0}, {0.245f, 0.04f, 0.346f}, k_Paper).Round(0);
        ++i;
    }
}

void FoodTray(Model i_Model) {
    i_Model.Box({0, 0.018f, 0}, {0.56f, 0.036f, 0.38f}, k_Chrome);
    i_Model.Egg({-0.12f, 0.05f, 0}, {0.22f, 0.11f, 0.22f}, k_Reward).Sides(8);
    i_Model.Rod({0.07f, 0.07f, -0.09f}, {0.2f, 0.07f, -0.07f}, 0.04f, k_WoodDark);
    i_Model.Ball({0.15f, 0.09f, 0.08f}, 0.059f, k_Danger);
}

void Doughnut(Model i_Model, Color i_Icing) {
    i_Model.Torus({0, 0.04f, 0}, 0.075f, 0.042f, k_Wood);
    // Thinner than the dough but 18 mm higher, so the icing shows only on the upper part.
    i_Model.Torus({0, 0.058f, 0}, 0.075f, 0.036f, i_Icing);
}

void RubberDuck(Model i_Model) {
    i_Model.Egg({0.04f, -0.05f, 0}, {0.42f, 0.24f, 0.32f}, k_Reward).Glow(0.25f);
    i_Model.Egg({0.22f, 0.03f, 0}, {0.18f, 0.1f, 0.13f}, k_Reward).Turn({0, 0, 45}).Glow(0.25f);
    i_Model.Egg({0.07f, -0.01f, -0.13f}, {0.22f, 0.13f, 0.09f}, Shade(k_Reward, 0.9f));
    // The beak and eyes are placed in the head's own frame, so they follow when it is moved or
    // turned.
    const Model head = i_Model.At({-0.09f, 0.14f, 0}, Vec3(20, -35, 0));
    head.Ball({}, 0.125f, k_Reward).Glow(0.25f);
    head.Egg({-0.14f, -0.01f, 0}, {0.16f, 0.055f, 0.14f}, k_Prisoner).Glow(0.3f);
    for (const float z : {-0.06f, 0.06f}) head.Ball({-0.07f, 0.075f, z}, 0.024f, k_Ink);
}

void Dumbbell(Model i_Model) {
    i_Model.Tube({-0.2f, 0.12f, 0}, {0.2f, 0.12f, 0}, 0.028f, k_Chrome);
    // The weights' radius equals the height of the bar, so they rest on the floor.
    for (const float x : {-0.19f, 0.19f}) i_Model.Cylinder({x, 0.12f, 0}, 0.12f, 0.13f, k_SteelDark).Turn({0, 0, 90});
}

} // namespace Cellblock::Props
