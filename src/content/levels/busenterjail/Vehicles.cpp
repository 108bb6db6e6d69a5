/*
 * Builds the prison bus and the police car on one plan. A vehicle object carries the axles and a
 * child "Body", which holds the shell and the siren lamps. Fixed shapes are gathered in one Model
 * and built onto the body after the last of them is added, while lamps, doors and axles become
 * objects. addMotor then rocks the body and flashes the lamps by name, and Rolling turns the axles
 * by the distance moved, so whatever moves the vehicle need not know about its wheels.
 */
#include "content/levels/busenterjail/Vehicles.h"

#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClip.h"
#include "content/kit/Model.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "minigames/yard/busenterjail/BusEnterJail.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr float k_HalfWidth = 1.3f, k_Back = -3.7f, k_Front = 3.1f; // metres, of the bus's cabin
constexpr float k_Sill = 1.5f, k_Eaves = 2.42f, k_RoofTop = 3.15f;
// The door opening is 1.1 m long and centred on the doorstep, so moving the doorstep moves the
// cabin's gap, the pillars and the leaves with it.
constexpr float k_DoorBack = PrisonBus::k_Doorstep.z - 0.55f, k_DoorFront = PrisonBus::k_Doorstep.z + 0.55f;
constexpr Color k_Paint = Color::Hex(0x3f86ea), k_Siren = Color::Hex(0xff4a45);

/// Turns an axle by the ground that it covers.
class Rolling final : public Component {
public:
    explicit Rolling(float i_Radius) : m_Radius(i_Radius) {}

protected:
    // Without this the first update would measure from the origin and spin the wheels by the
    // vehicle's whole distance from it.
    void OnStart() override { m_LastPosition = Object().Position(); }
    void OnLateUpdate() override {
        const Vec3 position = Object().Position();
        // Distance over radius is the angle in radians: 0.1 m on a wheel of 0.56 turns it by 10.2
        // degrees. The distance has no sign, so the wheels roll the same way whatever the
        // direction of travel.
        Object().Rotate({Distance(position, m_LastPosition) / m_Radius * k_RadToDeg, 0, 0});
        m_LastPosition = position;
    }

private:
    float m_Radius; ///< metres
    Vec3 m_LastPosition;
};

void addAxle(SceneObject& i_Vehicle, float i_Z, float i_HalfTrack, float i_Radius) {
    const Model axle;
    for (const float side : {-1.f, 1.f}) {
        // The wheel is modelled with radius 1 and scaled to i_Radius, so the sizes below are
        // shares of the radius. The turn about z points its upper side, with the hub and spokes,
        // outwards.
        const Model wheel = axle.At({side * i_HalfTrack, 0, 0}, {0, 0, side * -90}, i_Radius);
        wheel.Cylinder({}, 1, 0.75f, k_Ink).Round(0.22f).Sides(16);
        wheel.Disc({0, 0.385f, 0}, 0.56f, k_Paper).Sides(12);
        for (const float yaw : {0.f, 90.f}) wheel.At({}, yaw).Patch({0, 0.4f, 0}, {0.16f, 0.85f}, k_Prisoner);
    }
    // The axle sits one radius up, so the wheels touch y = 0. It hangs on the vehicle and not on
    // the body, which keeps it steady while the body rocks.
    axle.Build(i_Vehicle, "Axle", {0, i_Radius, i_Z}).Add<Rolling>(i_Radius);
}

/// A red and a blue lamp that flash in turn.
void addSiren(SceneObject& i_Body, const Model& i_Model, Vec3 i_At) {
    // The bar joins the caller's model, so this must run before that model is built. The lamps are
    // objects because the motor's clip scales them one by one.
    i_Model.Box(i_At, {1.2f, 0.12f, 0.4f}, k_SteelDark);
    for (const auto& [name, x, color] : {std::tuple("Red", -0.3f, k_Siren), {"Blue", 0.3f, Color::Hex(0x4fc3ff)}}) {
        const Model lamp;
        lamp.Box({0, 0.15f, 0}, {0.46f, 0.3f, 0.32f}, color).Round(0.12f).Glow().NoShadow();
        lamp.Build(i_Body, name, i_At + Vec3(x, 0, 0));
    }
}

/// Rocks the child "Body": a rumble while it drives, and a dip on its springs when it stops.
Animator& addMotor(SceneObject& i_Vehicle) {
    // The flashing is a change of size, from 0.8 to 1.25, and not of colour.
    constexpr Vec3 k_Dim{0.8f}, k_Bright{1.25f};
    auto& motor = i_Vehicle.Add<Animator>();
    AnimatorLayer& base = motor.Graph().Base();
    // In a loop of 0.6 s the body bounces twice and sways once. First and last keys agree, so the
    // loop has no jolt, and the two lamps run half a loop apart.
    base.State(
        "Driving",
        AnimationClip(0.6f, eClipWrap::Loop)
            .Scale("Body",
                   {{0, Vec3(1)}, {0.15f, {1, 1.018f, 1}}, {0.3f, Vec3(1)}, {0.45f, {1, 1.018f, 1}}, {0.6f, Vec3(1)}})
            .Rotation("Body", {{0, {0, 0, -0.7f}}, {0.3f, {0, 0, 0.7f}}, {0.6f, {0, 0, -0.7f}}})
            .Scale("Red", {{0, k_Dim}, {0.3f, k_Bright}, {0.6f, k_Dim}})
            .Scale("Blue", {{0, k_Bright}, {0.3f, k_Dim}, {0.6f, k_Bright}}));
    // The nose dips by 2.5 degrees, swings back past level to -1 and settles at 0.9 s.
    base.State("Parked", AnimationClip(0.9f).Rotation("Body", {{0.15f, {2.5f, 0, 0}}, {0.5f, {-1, 0, 0}}, {0.9f, {}}}));
    // The graph has no way back to "Driving": once k_Drive is cleared, the vehicle stays parked.
    base.Transition("Driving", "Parked").Unless(BusEnterJail::k_Drive);
    // Set from the start, so a new vehicle rumbles until someone clears it.
    motor.Graph().SetDefault(BusEnterJail::k_Drive, 1);
    return motor;
}

/// A slice of the bus, from one z to another.
ModelShape& slab(const Model& i_Bus, Vec2 i_Span, Vec2 i_Heights, Color i_Color, float i_Bulge = 0) {
    // In both pairs the smaller number comes first. i_Bulge widens the slab on both sides and at
    // both ends but leaves its height alone: 0.03 makes it 2.66 wide instead of 2.6. A negative
    // value insets it.
    return i_Bus.Box({0, (i_Heights.x + i_Heights.y) / 2, (i_Span.x + i_Span.y) / 2},
                     {2 * (k_HalfWidth + i_Bulge), i_Heights.y - i_Heights.x, i_Span.y - i_Span.x + 2 * i_Bulge},
                     i_Color);
}

void modelCabin(const Model& i_Bus) {
    // Two blocks, behind and in front of the door, leave the opening free.
    for (const Vec2& span : {Vec2(k_Back, k_DoorBack), Vec2(k_DoorFront, k_Front)}) {
        slab(i_Bus, span, {0.35f, k_Sill}, k_Paint).Round(0.12f);
        slab(i_Bus, span, {k_Sill - 0.14f, k_Sill + 0.03f}, k_Prisoner, 0.03f).Round(0.05f);
    }
    // The floor of the doorway joins the two blocks. It reaches into both, and its slight inset
    // keeps its sides from sharing a plane with theirs.
    slab(i_Bus, {k_DoorBack - 0.1f, k_DoorFront + 0.1f}, {0.3f, PrisonBus::k_FloorHeight}, k_SteelDark, -0.02f);
    // The gap goes right through the bus, but the door is at +x, so this panel closes the other
    // side.
    i_Bus.Box({0.06f - k_HalfWidth, 0.95f, PrisonBus::k_Doorstep.z}, {0.1f, 1.1f, 1.5f}, k_Paint);
    slab(i_Bus, {k_Back, k_Front + 0.15f}, {k_Eaves, k_RoofTop}, k_Paper, 0.06f).Round(0.3f);

    for (const float side : {-1.f, 1.f}) {
        const float x = side * (k_HalfWidth - 0.1f);
        for (const float z :
             {k_Back + 0.1f, -2.4f, -1.2f, 0.f, k_DoorBack - 0.08f, k_DoorFront + 0.08f, k_Front - 0.1f})
            i_Bus.Box({x, 2.05f, z}, {0.16f, 1.2f, 0.16f}, k_Paper).Round(0);
        // Two bars to a window, 0.36 and 0.84 along its 1.2 m. Window 1 spans z from -1.2 to 0,
        // with bars at -0.84 and -0.36, clear of the pillars.
        for (int window = 0; window < 4; ++window)
            for (const float offset : {0.36f, 0.84f}) {
                const float z = -1.2f * float(window) + offset;
                i_Bus.Tube({x, k_Sill, z}, {x, k_Eaves + 0.1f, z}, 0.022f, k_SteelDark).Sides(5);
            }
        // Lettering faces -z, so a quarter turn points it outwards on either flank. The turn also
        // flips its x, and the sign in the offset brings both texts to z = -0.25.
        const Model flank = i_Bus.At({side * (k_HalfWidth + 0.012f), 0, 0}, side * -90);
        flank.Text("JAIL EXPRESS", {side * -0.25f, 0.92f, 0}, 0.36f, k_White);
        i_Bus.Box({side * 1.58f, 2, k_Front - 0.1f}, {0.24f, 0.42f, 0.1f}, k_SteelDark);
        i_Bus.Tube({x, 1.7f, k_Front - 0.1f}, {side * 1.58f, 1.9f, k_Front - 0.1f}, 0.03f, k_SteelDark).Sides(5);
    }
    const Model roller = i_Bus.At({0, 2.78f, k_Front + 0.2f}, 180);
    roller.Box({}, {1.8f, 0.4f, 0.1f}, k_Ink);
    roller.Text("ONE WAY", {0, 0, -0.06f}, 0.3f, k_Reward);
}

/// The bonnet, with heavy-lidded lamps for eyes and a grille for teeth.
void modelFace(const Model& i_Bus) {
    // Turned by 180 degrees, so the face is modelled looking along -z like the lettering, and its
    // x runs opposite to the bus's.
    const Model face = i_Bus.At({0, 0, k_Front + 1.1f}, 180);
    face.Box({0, 1, 0.65f}, {2.3f, 1.25f, 1.3f}, k_Paint).Round(0.3f);
    face.Box({0, 0.42f, 0.05f}, {2.6f, 0.26f, 0.36f}, k_Chrome).Round(0.12f);
    face.Box({0, 0.78f, 0}, {1.5f, 0.42f, 0.14f}, k_Ink).Round(0.07f);
    for (int tooth = -2; tooth <= 2; ++tooth)
        face.Box({0.27f * float(tooth), 0.8f, -0.05f}, {0.22f, 0.3f, 0.1f}, tooth == 1 ? k_Reward : k_White).Glow(0.4f);
    for (const float side : {-1.f, 1.f}) {
        face.Egg({side * 0.62f, 1.33f, 0.06f}, {0.66f, 0.62f, 0.4f}, k_White).Glow(0.7f);
        // The pupils sit slightly inwards, and the further -0.04 moves both the same way: the bus
        // glances towards its door side.
        face.Egg({side * 0.56f - 0.04f, 1.3f, -0.11f}, {0.25f, 0.27f, 0.14f}, k_Ink).Sides(10);
        face.Ball({side * 0.56f, 1.35f, -0.17f}, 0.04f, k_White).Sides(6).Glow();
        face.Box({side * 0.62f, 1.6f, 0.02f}, {0.8f, 0.2f, 0.42f}, k_GuardDark).Round(0.09f).Turn({0, 0, side * 14});
    }
}

void modelLuggage(const Model& i_Roof) {
    i_Roof.Box({0.1f, 0.22f, 0.2f}, {1.5f, 0.45f, 1.1f}, k_Danger).Round(0.1f);
    // Rests on the first case, whose top is at about 0.445 above the roof.
    i_Roof.Box({-0.1f, 0.62f, 0.1f}, {1.1f, 0.36f, 0.8f}, k_Reward).Round(0.1f).Turn({0, 14, 0});
    i_Roof.Box({0.3f, 0.3f, -1.1f}, {1.1f, 0.6f, 1}, k_WoodDark).Round(0.1f).Turn({0, -8, 0});
    i_Roof.Ball({0, 0.45f, -2.4f}, 0.55f, k_Sand);
    i_Roof.Cone({0, 1.1f, -2.4f}, 0.1f, 0.28f, 0.32f, k_Sand).Sides(8);
    i_Roof.At({0.56f, 0.5f, -2.4f}, -90).Text("$", {}, 0.6f, k_Leaf);
}

/// Dressed like a wedding car, with balls and chains for tins.
void modelTail(const Model& i_Bus) {
    const Model tail = i_Bus.At({0, 0, k_Back});
    tail.Box({0, 0.42f, 0}, {2.7f, 0.24f, 0.3f}, k_Chrome).Round(0.1f);
    tail.Box({0, 1.95f, 0.1f}, {2.3f, 1.1f, 0.1f}, k_Paper).Round(0);
    tail.Box({0, 1.85f, -0.06f}, {2.3f, 1, 0.06f}, k_Reward).Turn({0, 0, 4});
    // Tilted by the same 4 degrees as the board, so that the text lies flat on it.
    tail.At({0, 1.85f, -0.11f}, {0, 0, 4}).Text("JUST\nSENTENCED", {}, 0.36f);
    for (const float side : {-1.f, 1.f}) {
        tail.Ball({side * 0.95f, 0.95f, 0.04f}, 0.17f, k_Siren).Sides(8).Glow();
        // The centre is one radius up, so the balls lie on the ground, one trailing 0.5 m farther
        // back than the other.
        const Vec3 ball(side * 0.6f, 0.22f, -1.1f + side * 0.25f);
        tail.Tube({side * 0.4f, 0.42f, 0}, ball, 0.03f, k_Chrome).Sides(4);
        tail.Ball(ball, 0.22f, k_Ink).Sides(10);
    }
}

void modelDoorLeaf(const Model& i_Hinge) {
    i_Hinge.Box({0, 0.98f, 0.27f}, {0.08f, 1.05f, 0.53f}, k_Reward);
    for (const float z : {0.04f, 0.5f}) i_Hinge.Box({0, 1.95f, z}, {0.08f, 1.05f, 0.07f}, k_Reward).Round(0);
}

/// Both leaves, swung outwards by the angle.
SceneObject& addDoor(SceneObject& i_Body, std::string i_Name, float i_Degrees) {
    const Model door;
    // The leaves hang on opposite edges and mirror each other. At 0 they point at one another and
    // nearly meet, 0.53 m each in an opening of 1.1; at 140 both stand out from the side, folded
    // away from the doorway.
    modelDoorLeaf(door.At({k_HalfWidth, 0, k_DoorBack}, i_Degrees));
    modelDoorLeaf(door.At({k_HalfWidth, 0, k_DoorFront}, 180 - i_Degrees));
    // The step is part of the open door only.
    if (i_Degrees > 0) door.Box(PrisonBus::k_Doorstep + Vec3(0.2f, -0.3f, 0), {0.5f, 0.12f, 1}, k_Chrome);
    return door.Build(i_Body, std::move(i_Name));
}

void addDriver(SceneObject& i_Body) {
    const FigurePose steering = FigurePose().Hands({0.22f, 1.12f, 0.42f}).Face(Faces::k_Happy);
    // Built on the first call and shared by later buses. Just the head sways, while the hands keep
    // to the steering pose.
    static const ClipPtr s_Humming = FigureClip::Swaying(1.2f, steering.Head(4, 0, -9), steering.Head(4, 0, 9));
    AddExtra(i_Body, Outfits::k_GuardSergeant, {-0.3f, 0.42f, 2.55f}).Graph().Base().State("Idle", s_Humming);
}

void addExhaust(SceneObject& i_Parent) {
    // It plays on being enabled, so it starts again whenever its parent is switched back on.
    AddParticles(i_Parent, "Exhaust", {1, 0.45f, k_Back - 0.2f}, eParticleShape::Puff,
                 {.Loops = true,
                  .PlaysOnEnable = true,
                  .Rate = 9,
                  .Lifetime = {0.7f, 1},
                  .Size = {0.3f, 0.4f},
                  .StartColor = k_Paper.WithAlpha(0.8f),
                  .EndSize = 2.5f,
                  .GrowIn = 0.1f});
}

} // namespace

PrisonBus AddPrisonBus(SceneObject& i_Parent, std::string i_Name) {
    SceneObject& bus = i_Parent.AddChild(std::move(i_Name));
    SceneObject& body = bus.AddChild("Body");
    const Model model;
    modelCabin(model);
    modelFace(model);
    modelLuggage(model.At({0, k_RoofTop, 0}));
    modelTail(model);
    // Adds its bar to the model, so it has to come before BuildOn.
    addSiren(body, model, {0, k_RoofTop + 0.04f, 2.4f});
    model.BuildOn(body);
    for (const float z : {-2.45f, 3.2f}) addAxle(bus, z, 1.2f, 0.56f);
    SceneObject& shut = addDoor(body, "DoorShut", 0);
    addExhaust(shut); // the engine stops as the door opens
    addDriver(body);
    // Shut and open doors are two still objects, not one that swings, and the caller gets both
    // along with the motor.
    return {addMotor(bus), shut, addDoor(body, "DoorOpen", 140)};
}

Animator& AddPoliceCar(SceneObject& i_Parent, std::string i_Name) {
    SceneObject& car = i_Parent.AddChild(std::move(i_Name));
    SceneObject& body = car.AddChild("Body");
    const Model model;
    model.Box({0, 0.68f, 0}, {1.9f, 0.75f, 3.5f}, k_GuardDark).Round(0.28f);
    model.Box({0, 0.7f, -0.05f}, {1.94f, 0.66f, 1.35f}, k_Paper).Round(0.1f);
    model.Box({0, 1.25f, -0.2f}, {1.6f, 0.7f, 1.8f}, k_Sky).Round(0.2f).Glow(0.4f);
    model.Box({0, 1.6f, -0.2f}, {1.6f, 0.18f, 1.75f}, k_Paper).Round(0.08f);
    // The sign serves two axes here: front and rear for the bumpers, left and right for the lamps
    // and the lettering.
    for (const float side : {-1.f, 1.f}) {
        model.Box({0, 0.42f, side * 1.72f}, {1.9f, 0.18f, 0.24f}, k_Chrome).Round(0.08f);
        model.Ball({side * 0.6f, 0.76f, 1.66f}, 0.18f, k_Lamp).Sides(8).Glow();
        model.Ball({side * 0.6f, 0.76f, -1.68f}, 0.14f, k_Siren).Sides(8).Glow();
        model.At({side * 0.985f, 0.7f, -0.05f}, side * -90).Text("POLICE", {}, 0.3f, k_GuardDark);
    }
    model.Torus({0, 1.8f, -0.65f}, 0.22f, 0.12f, k_Pink).Sides(10);
    addSiren(body, model, {0, 1.72f, 0.15f});
    model.BuildOn(body);
    // Smaller wheels than the bus's, 0.4 against 0.56, so they turn faster over the same ground.
    for (const float z : {-1.1f, 1.1f}) addAxle(car, z, 0.88f, 0.4f);
    return addMotor(car);
}

} // namespace Cellblock
