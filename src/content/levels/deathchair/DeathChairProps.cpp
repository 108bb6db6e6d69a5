/*
 * Models the chair's moving parts in code and wires them to the components that hold the rules.
 * The drawing helpers only add shapes to a Model; the Add functions build those into objects,
 * attach component, collider, animator and particles, and store the references that the rules
 * need. What can be cut or broken is built twice, whole and in pieces, under one parent, so that
 * the rules can swap the two. Animator names come from the rules' own enum and constant, which
 * keeps the graphs in step with the code that drives them.
 */
#include "content/levels/deathchair/DeathChairProps.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/config/eTags.h"
#include "minigames/yard/deathchair/DeathChair.h"
#include "minigames/yard/deathchair/DeathChairHandLock.h"
#include "minigames/yard/deathchair/DeathChairHelmet.h"
#include "minigames/yard/deathchair/DeathChairPowerBox.h"
#include "minigames/yard/deathchair/DeathChairPowerBoxCable.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eBoxParameter = DeathChair::eHitBoxAnimatorParameters;

constexpr Vec2 k_Box{1.1f, 1.3f}; ///< metres, the front of the box
constexpr float k_Depth = 0.32f; ///< metres
// Cable i stands at (i - 2) * 0.17, from -0.34 to 0.34. The 2 in that sum, here and in addCable,
// is the middle index of five, so another count needs another middle.
constexpr int k_Cables = 5;
constexpr float k_CableSpacing = 0.17f; ///< metres
constexpr float k_CableLength = 0.62f; ///< metres between the terminals
constexpr float k_CableRadius = 0.035f;
// With a length of 0.62 the terminals lie at -0.43 and 0.19. The upper one ends at 0.235, clear of
// the legend's card, whose lower edge is at 0.35.
constexpr float k_CablesY = -0.12f; ///< the middle of the cables, below the middle of the box
constexpr Color k_Copper = Color::Hex(0xffb066);

/// The box, open at the front, with its back panel, terminals and the legend's card; the origin is the middle of its
/// back.
void body(const Model& i_Box) {
    // The box opens towards -z, so whatever is nearer the player has the smaller z.
    const float front = -k_Depth;
    i_Box.Box({0, 0, -0.02f}, {k_Box.x, k_Box.y, 0.04f}, k_SteelDark).Round(0.02f);
    // Each pass adds one upright wall and one level wall. Their centres are inset by half their
    // thickness, which keeps the outer faces flush with k_Box.
    for (const float side : {-1.f, 1.f}) {
        i_Box.Box({side * (k_Box.x / 2 - 0.03f), 0, front / 2}, {0.06f, k_Box.y, k_Depth}, k_Steel).Round(0.02f);
        i_Box.Box({0, side * (k_Box.y / 2 - 0.03f), front / 2}, {k_Box.x, 0.06f, k_Depth}, k_Steel).Round(0.02f);
    }
    // The panel floats 5 mm in front of the back plate's face at -0.04, since two faces in one
    // plane would flicker.
    i_Box.Panel({0, 0, -0.045f}, k_Box - 0.14f, Color::Hex(0x2a3040));
    // The terminals that the cables run between.
    for (const float y : {k_CablesY - k_CableLength / 2, k_CablesY + k_CableLength / 2})
        i_Box.Box({0, y, -0.08f}, {k_Box.x - 0.2f, 0.09f, 0.08f}, k_Ink).Round(0.02f);
    // A cylinder stands along y by default, so the quarter turn points these studs out of the box.
    for (int i = 0; i < k_Cables; ++i)
        for (const float y : {k_CablesY - k_CableLength / 2, k_CablesY + k_CableLength / 2})
            i_Box.Cylinder({(float(i) - 2) * k_CableSpacing, y, -0.13f}, 0.03f, 0.03f, k_Chrome).Turn({90, 0, 0});
    // The legend's card above them.
    const Model card = i_Box.At({0, 0.46f, -0.06f});
    card.Box({}, {k_Box.x - 0.2f, 0.22f, 0.02f}, k_Paper).Round(0.02f).Glow(0.4f);
    card.Text("CUT", {-0.32f, 0, -0.012f}, 0.11f, k_Danger);
}

/// The box's door, hinged on its left edge at the origin, with its warning on the front.
void door(const Model& i_Door) {
    // Shifted by half its width, the leaf spans x from 0 to 1.1. Turning the object about its
    // origin therefore swings it on its left edge.
    const Model leaf = i_Door.At({k_Box.x / 2, 0, 0});
    leaf.Box({}, {k_Box.x, k_Box.y, 0.05f}, k_Reward).Round(0.02f).Glow(0.15f);
    leaf.Box({0, 0, -0.03f}, {k_Box.x - 0.14f, k_Box.y - 0.14f, 0.02f}, Shade(k_Reward, 0.92f)).Round(0.01f);
    leaf.Text("⚡", {0, 0.16f, -0.045f}, 0.5f);
    leaf.Text("DANGER", {0, -0.3f, -0.045f}, 0.17f, k_Ink);
    leaf.Box({0.45f, 0, -0.05f}, {0.06f, 0.24f, 0.05f}, k_SteelDark).Round(0.02f);
    for (const float y : {-0.45f, 0.45f}) leaf.Cylinder({-0.55f, y, 0}, 0.03f, 0.16f, k_Steel);
}

/// The door shakes at each tap and swings wide when it gives way.
void animateDoor(SceneObject& io_Door, DeathChair& io_Level) {
    static const ClipPtr s_Shut = AnimationClip(1).Rotation("", {{0, {}}});
    static const ClipPtr s_Rattle = AnimationClip(0.24f).Rotation(
        "", {{0, {}}, {0.05f, {0, 9, 2}}, {0.12f, {0, -4, -2}}, {0.18f, {0, 3, 1}}, {0.24f, {}}});
    // The swing starts at 20 degrees, as if already burst open, overshoots to 128, falls back to
    // 112 and settles at 118.
    static const ClipPtr s_Open = AnimationClip(0.5f).Rotation(
        "", {{0, {0, 20, 0}}, {0.3f, {0, 128, 0}}, {0.4f, {0, 112, 0}}, {0.5f, {0, 118, 0}}});
    AnimatorGraph graph;
    graph.Base().State("Shut", s_Shut);
    graph.Base().OneShot(EnumName(eBoxParameter::Hit), s_Rattle, 0.02f);
    graph.Base().Hold(EnumName(eBoxParameter::Open), s_Open, "Shut", 0.02f);
    // Lets the open swing cut into a rattle, so that a door that gives way while still shaking
    // from a tap need not come to rest first.
    graph.Base()
        .Transition(EnumName(eBoxParameter::Hit), EnumName(eBoxParameter::Open))
        .When(EnumName(eBoxParameter::Open));
    auto& animator = io_Door.Add<Animator>();
    animator.SetGraph(std::move(graph));
    io_Level.m_HitToPowerBoxData.Animator = animator;
}

/// A cable from terminal to terminal, with the two ends that a cut leaves, each tinted by the rules.
DeathChairPowerBoxCable& addCable(SceneObject& i_Box, int i_Index) {
    const float x = (float(i_Index) - 2) * k_CableSpacing, half = k_CableLength / 2;
    SceneObject& object = i_Box.AddChild("Cable" + std::to_string(i_Index), {x, k_CablesY, -0.15f});
    object.SetTag(eTags::PowerBoxCable);
    // The collider is 0.16 wide against a spacing of 0.17. It is more than twice as wide as the
    // cable, which makes it easy to hit, yet a gap of 1 cm keeps neighbours from overlapping.
    object.Add<BoxCollider>(Vec3(k_CableSpacing - 0.01f, k_CableLength, 0.12f), Vec3(0, 0, -0.02f));
    auto& cable = object.Add<DeathChairPowerBoxCable>();

    const Model whole, halves;
    std::vector<Vec3> sag;
    // Nine points from end to end. The bulge towards the player is 0 at the terminals, 0.03
    // halfway out and 0.04 in the middle, while the index shifts the sideways wave so that the
    // cables don't all curve alike.
    for (int i = -4; i <= 4; ++i) {
        const float along = float(i) / 4;
        sag.emplace_back(0.025f * std::sin(along * 3.1f + float(i_Index)), half * along, -0.04f * (1 - along * along));
    }
    whole.Pipe(sag, k_CableRadius, k_White).Glow(0.35f);
    for (const float side : {-1.f, 1.f}) {
        // The two ends stop at y of -0.1 and 0.1 and lean to opposite sides, which leaves a plain
        // gap of 0.2. The copper strands reach on into it as far as 0.04 from the middle.
        const Vec3 end(side * 0.03f, side * 0.1f, -0.05f);
        halves.Pipe({{0, side * half, 0}, {0, side * (half - 0.08f), -0.03f}, end}, k_CableRadius, k_White).Glow(0.35f);
        for (const float fray : {-0.02f, 0.01f, 0.04f})
            halves.Tube(end, end + side * Vec3(fray, -0.06f, -0.01f), 0.007f, k_Copper).Glow();
    }
    cable.m_Simple = whole.Build(object, "Whole");
    cable.m_Cut = halves.Build(object, "Halves");
    // Both renderers are listed so that a cable keeps its tint once it is cut. The pipes are white
    // to leave the colour to that tint.
    cable.m_Renderers = {cable.m_Simple->Get<MeshRenderer>(), cable.m_Cut->Get<MeshRenderer>()};

    // A tick and a twinkle for a right cut; a cross and a crackle for a wrong one.
    cable.m_RigthCut = object.AddChild("Right", {0, 0, -0.12f});
    const Model tick;
    tick.Text("✅", {}, 0.16f);
    tick.Build(*cable.m_RigthCut, "Tick");
    ParticleSystem& twinkle = AddSparkleBurst(*cable.m_RigthCut, {}, k_Go);
    twinkle.Object().SetLocalScale(Vec3(0.3f));
    // Showing the mark is enough to set off its particles, with no call to Play. The same goes for
    // the wrong mark's sparks.
    twinkle.m_Settings.PlaysOnEnable = true;
    cable.m_WrongCut = object.AddChild("Wrong", {0, 0, -0.12f});
    const Model cross;
    cross.Text("❌", {}, 0.16f);
    cross.Build(*cable.m_WrongCut, "Cross");
    ParticleSystem& sparks = AddSparks(*cable.m_WrongCut, {}, k_Reward);
    sparks.Object().SetLocalScale(Vec3(0.5f));
    sparks.m_Settings.PlaysOnEnable = true;
    // Both marks start hidden and wait for the cut.
    for (SceneObject* mark : {cable.m_RigthCut.Get(), cable.m_WrongCut.Get()}) mark->SetActive(false);
    return cable;
}

/// A blob of colour on the legend's card, which the rules tint.
Renderer& addSwatch(SceneObject& i_Box, int i_Index) {
    // Blobs 0, 1 and 2 stand at x of -0.1, 0.1 and 0.3, to the right of the word "CUT". The height
    // of 0.46 is that of the card drawn in body, so the two must change together.
    const Model swatch;
    swatch.Box({}, {0.14f, 0.12f, 0.03f}, k_White).Round(0.03f).Glow(0.5f);
    SceneObject& object =
        swatch.Build(i_Box, "Swatch" + std::to_string(i_Index), {-0.1f + 0.2f * float(i_Index), 0.46f, -0.08f});
    return *object.Get<MeshRenderer>();
}

/// The cuff, padlocked, or what is left of it.
void cuff(const Model& i_Lock, bool i_IsBroken) {
    if (!i_IsBroken) {
        i_Lock.Box({0, 0.05f, 0}, {0.22f, 0.1f, 0.14f}, k_Steel).Round(0.04f);
        i_Lock.Box({0, 0.0f, -0.02f}, {0.26f, 0.04f, 0.2f}, k_SteelDark).Round(0.015f);
        const Model padlock = i_Lock.At({0, 0.02f, -0.13f});
        // A torus lies flat by default, so the turn stands this half ring up as the shackle.
        padlock.Torus({0, 0.08f, 0}, 0.045f, 0.014f, k_Chrome, 180).Turn({-90, 0, 0});
        padlock.Box({0, 0, 0}, {0.13f, 0.12f, 0.06f}, k_Reward).Round(0.025f).Glow(0.35f);
        padlock.Disc({0, -0.01f, -0.032f}, 0.016f, k_Ink).Turn({-90, 0, 0});
        return;
    }
    // The pieces lie to either side, twisted by different angles, and the padlock has dropped 0.72
    // below the arm rest and tipped over, its shackle sprung to one side.
    i_Lock.Box({-0.13f, 0.0f, 0.02f}, {0.1f, 0.04f, 0.18f}, k_SteelDark).Round(0.015f).Turn({0, 20, 0});
    i_Lock.Box({0.16f, 0.0f, -0.03f}, {0.1f, 0.04f, 0.18f}, k_SteelDark).Round(0.015f).Turn({0, -30, 0});
    const Model padlock = i_Lock.At({0.06f, -0.72f, -0.35f}, Vec3(0, 30, 80));
    padlock.Torus({0.06f, 0.08f, 0}, 0.045f, 0.014f, k_Chrome, 180).Turn({-90, 0, 0});
    padlock.Box({}, {0.13f, 0.12f, 0.06f}, k_Reward).Round(0.025f);
}

// Draws the helmet about the y axis with its rim near the origin, so that the object's position is
// that of the rim. The lathe's pairs are radius and height: they climb the outside to the crown at
// 0.3, then return down the inside, which gives the shell a thickness of about 3 cm at the rim.
void helmet(const Model& i_Helmet) {
    i_Helmet
        .Lathe({},
               {{0.33f, -0.02f},
                {0.335f, 0.05f},
                {0.31f, 0.14f},
                {0.24f, 0.23f},
                {0.13f, 0.285f},
                {0, 0.3f},
                {0.001f, 0.29f},
                {0.3f, 0.0f}},
               k_Chrome)
        .Sides(24)
        .Glow(0.2f);
    i_Helmet.Torus({0, 0.02f, 0}, 0.335f, 0.035f, k_SteelDark).Sides(24);
    for (int i = 0; i < 8; ++i) {
        // Eight rivets, 45 degrees apart, so i = 2 lands at x = 0.34, z = 0.
        const float angle = float(i) * 2 * k_Pi / 8;
        i_Helmet.Ball({0.34f * std::sin(angle), 0.06f, 0.34f * std::cos(angle)}, 0.03f, k_Reward);
    }
    i_Helmet.Cylinder({0, 0.33f, 0}, 0.07f, 0.08f, k_SteelDark);
    // The coils climb from 0.38 to 0.485, and the ball above them starts at 0.48, so it rests on
    // the top one.
    for (int i = 0; i < 4; ++i) i_Helmet.Torus({0, 0.38f + 0.035f * float(i), 0}, 0.05f, 0.012f, k_Copper);
    i_Helmet.Ball({0, 0.53f, 0}, 0.05f, k_Danger).Glow(0.6f);
    i_Helmet.Pipe({{0, 0.36f, -0.05f}, {0, 0.42f, -0.3f}, {0, 0.3f, -0.5f}}, 0.03f, k_Ink);
}

} // namespace

void AddPowerBox(DeathChair& io_Level, Vec3 i_Position) {
    SceneObject& box = AddProp(io_Level.Object(), "PowerBox", body, i_Position);
    auto& powerBox = box.Add<DeathChairPowerBox>();
    for (int i = 0; i < k_Cables; ++i) powerBox.m_DeathChairPowerBoxCables.emplace_back(addCable(box, i));
    // Despite the name, this list holds the legend's blobs and not cables.
    for (int i = 0; i < 3; ++i) powerBox.m_CorrectCables.emplace_back(addSwatch(box, i));
    // Six colours for five cables, so at least one is left over when each cable takes one.
    powerBox.m_CableColors = {k_Danger, k_Water, k_Reward, k_Go, k_Purple, k_Pink};
    io_Level.m_DeathChairPowerBox = powerBox;

    // The hinge sits on the box's left front edge. Being 0.05 thick, the leaf keeps its back 5 mm
    // clear of the walls. The animator goes on the hinge, so the whole door turns with it.
    SceneObject& hinge = box.AddChild("DoorHinge", {-k_Box.x / 2, 0, -k_Depth - 0.03f});
    AddProp(hinge, "Door", door);
    animateDoor(hinge, io_Level);
}

DeathChairHandLock& AddHandLock(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw) {
    static const ClipPtr s_Still = AnimationClip(1).Scale("", {{0, Vec3(1)}});
    static const ClipPtr s_Shake =
        AnimationClip(0.22f)
            .Rotation("", {{0, {}}, {0.05f, {0, 0, 14}}, {0.11f, {0, 0, -10}}, {0.17f, {0, 0, 5}}, {0.22f, {}}})
            .Scale("", {{0, Vec3(1)}, {0.06f, Vec3(1.25f)}, {0.22f, Vec3(1)}});
    SceneObject& object = i_Parent.AddChild(std::move(i_Name), i_Position, {0, i_Yaw, 0});
    auto& lock = object.Add<DeathChairHandLock>();
    const Model whole, broken;
    cuff(whole, false);
    cuff(broken, true);
    lock.m_Simple = whole.Build(object, "Whole");
    lock.m_Break = broken.Build(object, "Broken");
    // The burst hangs under the broken cuff and plays when that is shown, so swapping the cuffs
    // also sets it off. Hiding the broken one below keeps it waiting.
    ParticleSystem& burst = AddHitEffect(*lock.m_Break, {0, 0.1f, -0.1f});
    burst.Object().SetLocalScale(Vec3(0.5f));
    burst.m_Settings.PlaysOnEnable = true;
    lock.m_Break->SetActive(false);

    AnimatorGraph graph;
    graph.Base().State("Still", s_Still);
    graph.Base().OneShot(DeathChairHandLock::k_Hit, s_Shake, 0.02f);
    // The animator sits on the whole cuff alone, so the shake never moves the broken pieces or the
    // parent that holds both.
    auto& animator = lock.m_Simple->Add<Animator>();
    animator.SetGraph(std::move(graph));
    lock.m_Animator = animator;
    return lock;
}

DeathChairHelmet& AddHelmet(SceneObject& i_Parent) {
    SceneObject& object = AddProp(i_Parent, "Helmet", helmet);
    // From here on, helmet means the component and hides the drawing function of that name, which
    // is why AddProp has to come first.
    auto& helmet = object.Add<DeathChairHelmet>();
    // As a child of the helmet, the lightning goes wherever the helmet goes.
    ParticleSystem& lightning = AddLightning(object, {0, 0.25f, 0});
    lightning.Object().SetLocalScale(Vec3(1.4f));
    helmet.m_DieLighting = lightning;
    return helmet;
}

} // namespace Cellblock
