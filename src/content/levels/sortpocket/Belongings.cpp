/*
 * Models the pocket contents out of simple shapes and sets them above the desk as physical things
 * that can be sorted. A constant table pairs each look with its kind, collider size and turn.
 * AddBelongings walks that table, works out a grid place from the number of things made so far,
 * and has addBelonging give each one its body, collider, tag and rules component. The table's
 * order therefore decides both the place on the desk and the order of the returned list.
 */
#include "content/levels/sortpocket/Belongings.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Props.h"
#include "content/levels/sortpocket/PropertyRoom.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/config/eTags.h"

namespace Cellblock {
namespace {

using namespace Palette;
using enum SortPocketThing::eThingType;

// Each thing lies about its middle, to be recognised from above. Plastic is gaudy, metal grey and paper pale.
constexpr Color k_Silver = Color::Hex(0xd0d9e8), k_Banknote = Color::Hex(0xc9e8b8);
// Lays flat what is made upright in x and y, such as text or a cutout: its y then runs along the
// desk's depth.
constexpr Vec3 k_FaceUp{90, 0, 0};

void waterPistol(Model i_Model) {
    i_Model.Box({0, 0, 0.05f}, {0.42f, 0.13f, 0.14f}, k_Go).Round(0.05f);
    i_Model.Box({0.14f, 0, -0.09f}, {0.12f, 0.11f, 0.24f}, k_Purple).Round(0.04f).Turn({0, -15, 0});
    i_Model.Rod({-0.03f, 0, 0.15f}, {0.13f, 0, 0.15f}, 0.06f, k_Pink);
    i_Model.Rod({-0.26f, 0, 0.05f}, {-0.2f, 0, 0.05f}, 0.04f, k_Prisoner);
    i_Model.Torus({0.03f, 0, -0.04f}, 0.06f, 0.017f, k_Prisoner);
}

void toyBrick(Model i_Model) {
    const Color red = Color::Hex(0xff4f5e);
    i_Model.Box({}, {0.45f, 0.18f, 0.3f}, red).Round(0.02f);
    // Two rows of three studs. Each spans 0.085 to 0.135 in height and the brick's top is at 0.09,
    // so the studs sink in slightly and leave no gap.
    for (const float x : {-0.145f, 0.f, 0.145f})
        for (const float z : {-0.072f, 0.072f}) i_Model.Cylinder({x, 0.11f, z}, 0.046f, 0.05f, Shade(red, 1.25f));
}

void key(Model i_Model) {
    i_Model.Torus({-0.17f, 0, 0}, 0.1f, 0.04f, k_Silver);
    i_Model.Rod({-0.06f, 0, 0}, {0.27f, 0, 0}, 0.038f, k_Silver);
    for (const float x : {0.13f, 0.23f}) i_Model.Box({x, 0, -0.075f}, {0.06f, 0.05f, 0.13f}, k_Silver);
}

void saw(Model i_Model) {
    std::vector<Vec2> blade{{0.12f, 0.11f}, {-0.32f, 0.03f}};
    // The outline is one loop: two points along the back, then 15 along the toothed edge. Even
    // points lie at -0.07 and odd ones at -0.12, which makes seven tips. The last x is -0.32 + 14
    // * 0.0314, about 0.12, right below the first point, so the loop closes with a straight end.
    for (int tooth = 0; tooth <= 14; ++tooth) blade.push_back({-0.32f + 0.0314f * tooth, tooth % 2 ? -0.12f : -0.07f});
    i_Model.At({}, k_FaceUp).Cutout({}, blade, 0.03f, k_Silver);
    i_Model.Torus({0.19f, 0, 0.02f}, 0.075f, 0.036f, Shade(k_Silver, 0.72f)).Scale({1, 1, 1.2f});
}

void spoon(Model i_Model) {
    i_Model.Egg({-0.17f, 0, 0}, {0.28f, 0.07f, 0.21f}, k_Silver);
    // The darker egg reaches 0.022 + 0.02 = 0.042, above the 0.035 of the pale one, so from above
    // it shows as the hollow of the bowl.
    i_Model.Egg({-0.17f, 0.022f, 0}, {0.22f, 0.04f, 0.15f}, Shade(k_Silver, 0.72f));
    i_Model.Rod({-0.05f, 0, 0}, {0.2f, 0, 0}, 0.026f, k_Silver);
    i_Model.Egg({0.2f, 0, 0}, {0.22f, 0.055f, 0.1f}, k_Silver);
}

void toiletRoll(Model i_Model) {
    // The roll is 0.24 tall, so lowering it by half of that centres it on the origin, as the
    // collider expects. The shift in x makes room for the loose sheets.
    const Model roll = i_Model.At({-0.07f, -0.12f, 0});
    roll.Lathe({}, {{0.16f, 0}, {0.16f, 0.22f}, {0.145f, 0.24f}, {0.065f, 0.24f}}, k_White).Glow(0.25f);
    // Picks up where the white profile ends, at the rim of the hole, and runs down the inside as
    // the cardboard core.
    roll.Lathe({}, {{0.066f, 0.24f}, {0.052f, 0.24f}, {0.052f, 0}}, k_Wood);
    // The sheets are 0.13 wide but 0.14 apart, which leaves a gap of 0.01 as the tear line.
    for (const float x : {0.15f, 0.29f}) roll.Box({x, 0.01f, -0.06f}, {0.13f, 0.015f, 0.2f}, k_White).Round(0);
}

void cash(Model i_Model) {
    // From bottom to top the notes lie at -0.03, 0 and 0.03, are turned by 24, 12 and 0 degrees,
    // and grow lighter from 0.8 to 1. The top one is left straight, to match the print laid on it
    // below.
    for (int note = 0; note < 3; ++note)
        i_Model.At({0, 0.03f * note - 0.03f, 0}, 12.f * (2 - note))
            .Box({}, {0.48f, 0.03f, 0.26f}, Shade(k_Banknote, 0.8f + 0.1f * note))
            .Round(0);
    // The top note ends at 0.045. The patch, disc and sign each lie a few millimetres higher than
    // the last, so that no two surfaces share a plane and flicker.
    i_Model.Patch({0, 0.049f, 0}, {0.42f, 0.2f}, k_Leaf);
    i_Model.Disc({0, 0.053f, 0}, 0.09f, k_Banknote);
    i_Model.At({0, 0.058f, -0.01f}, k_FaceUp).Text("$", {}, 0.16f);
}

void escapePlan(Model i_Model) {
    i_Model.Box({}, {0.46f, 0.03f, 0.36f}, k_Paper).Round(0).Glow(0.25f);
    for (const float x : {-0.23f, 0.23f}) i_Model.Rod({x, 0.01f, -0.16f}, {x, 0.01f, 0.16f}, 0.035f, k_Sand);
    i_Model.At({0, 0.022f, 0}, k_FaceUp).Text("NOT AN\nESCAPE\nPLAN", {}, 0.088f, k_Danger);
}

struct Belonging {
    const char* Name;
    SortPocketThing::eThingType Kind;
    // A plain function pointer, which lets the table be constexpr and take the kit's duck beside
    // the local models.
    void (*Look)(Model);
    Vec3 Size; ///< of its collider, which is also what a finger must hit
    float Yaw;
};

/// As they lie on the desk, from the near left. Tall ones keep clear of the way to the bins.
constexpr Belonging k_Belongings[] = {
    {"Duck", Plastic, Props::RubberDuck, {0.46f, 0.28f, 0.32f}, -10},
    {"Cash", Paper, cash, {0.48f, 0.1f, 0.3f}, -10},
    {"Key", Metal, key, {0.56f, 0.1f, 0.3f}, -14},
    {"Saw", Metal, saw, {0.58f, 0.08f, 0.3f}, 8},
    {"WaterPistol", Plastic, waterPistol, {0.5f, 0.13f, 0.36f}, -6},
    {"EscapePlan", Paper, escapePlan, {0.5f, 0.06f, 0.36f}, 5},
    {"ToiletRoll", Paper, toiletRoll, {0.48f, 0.24f, 0.32f}, 8},
    {"Spoon", Metal, spoon, {0.58f, 0.08f, 0.28f}, 12},
    {"ToyBrick", Plastic, toyBrick, {0.45f, 0.18f, 0.3f}, -12},
};
constexpr int k_Columns = 3;
// The first number parts the columns in x, the second the rows in z.
constexpr Vec2 k_Spacing{0.74f, 0.43f}; ///< metres

SortPocketThing& addBelonging(SceneObject& i_Parent, const Belonging& i_Belonging, Vec3 i_Position) {
    SceneObject& object = AddProp(i_Parent, i_Belonging.Name, i_Belonging.Look, i_Position, i_Belonging.Yaw);
    // The level's FingerReach ignores bodies without this tag when it looks for what a finger
    // touched.
    object.SetTag(eTags::SortPocketThing);
    object.Add<RigidBody>().SetDrag(1, 4);
    object.Add<BoxCollider>(i_Belonging.Size).SetSurface(0.25f, 0);
    ParticleSystem& puff = AddPuff(object);
    puff.Object().SetLocalScale(Vec3(0.3f));
    puff.m_Settings.PlaysOnEnable = true;
    auto& thing = object.Add<SortPocketThing>();
    thing.m_ThingType = i_Belonging.Kind;
    return thing;
}

} // namespace

std::vector<Ref<SortPocketThing>> AddBelongings(SceneObject& i_Parent) {
    std::vector<Ref<SortPocketThing>> things;
    for (const Belonging& belonging : k_Belongings) {
        // The count before the new thing is added serves as its index. The fifth, WaterPistol, has
        // index 4, so column 1 and row 1: x 0, height 0.62 + 0.4 + 0.2 = 1.22, z 0.27 + 0.43 =
        // 0.7.
        const int column = int(things.size()) % k_Columns, row = int(things.size()) / k_Columns;
        const Vec3 place((column - 1) * k_Spacing.x, PropertyRoom::k_DeskHeight + 0.4f + 0.2f * column,
                         PropertyRoom::k_Desk.Min.y + 0.27f + row * k_Spacing.y);
        things.push_back(addBelonging(i_Parent, belonging, place));
    }
    return things;
}

} // namespace Cellblock
