/*
 * Builds the security camera as a prop and hands its working parts to the level's rules.
 * AddBigCamera makes the body first, then hangs the eye, hood, four screws and four cables on it,
 * so that they share its place and its turn. The hood, screws and cables go into the level's
 * fields for the rules to drive, while the dying eye and the sparkles react to events instead.
 * Shapes face -z, towards the viewer, and small steps in z keep their layers apart.
 */
#include "content/levels/securitycamera/BigCamera.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigames/stealth/securitycamera/CutCable.h"
#include "minigames/stealth/securitycamera/DestroySecurityCamera.h"
#include "minigames/stealth/securitycamera/Hood.h"
#include "minigames/stealth/securitycamera/Nail.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eStep = DestroySecurityCamera::eStateProgression;

constexpr float k_Yaw = 12; // degrees: enough to show the eye, and a screw's thread
constexpr Vec3 k_Body{0.92f, 0.72f, 0.36f};
constexpr float k_Face = -k_Body.z / 2; // where the board lies
// -0.18 - 0.125 = -0.305. The hood's front is 0.12 deep and so spans -0.305 to -0.185, which just
// clears the board's panel at -0.184.
constexpr float k_HoodFace = k_Face - 0.125f;
// Multiplied by a corner's signs, it places the board's posts, the hood's holes and the screws, so
// the three stay lined up when it changes.
constexpr Vec2 k_Screw{0.335f, 0.235f}; // the top right one
constexpr Vec3 k_Eye{0.62f, 0, -0.03f};
constexpr Vec3 k_FacingViewer{90, 0, 0}; // turns an upright shape
constexpr Color k_Board = Color::Hex(0x1f6b52), k_Copper = Color::Hex(0xffb066), k_Red = Color::Hex(0xff5148);

void board(const Model& i_Board) {
    i_Board.Panel({}, {0.82f, 0.62f}, k_Board).Glow(0.4f);
    for (const float side : {-1.f, 1.f}) {
        i_Board.Box({0, side * 0.265f, -0.03f}, {0.56f, 0.07f, 0.08f}, k_Ink).Round(0.02f);
        i_Board.Box({side * 0.365f, side * 0.05f, -0.01f}, {0.06f, 0.13f, 0.03f}, k_Ink).Round(0);
        i_Board.Ball({side * 0.365f, side * -0.1f, 0}, 0.022f, k_Go).Glow();
        for (const float y : {-0.14f, -0.02f, 0.1f})
            i_Board.Panel({side * 0.17f, y + side * 0.02f, -0.003f}, {0.3f, 0.012f}, Shade(k_Board, 1.25f)).Glow(0.4f);
        for (const float y : {-k_Screw.y, k_Screw.y}) {
            i_Board.Cylinder({side * k_Screw.x, y, -0.03f}, 0.05f, 0.07f, k_Chrome).Turn(k_FacingViewer);
            i_Board.Disc({side * k_Screw.x, y, -0.069f}, 0.028f, k_Ink).Turn(-k_FacingViewer);
        }
    }
}

void body(const Model& i_Model) {
    i_Model.Box({}, k_Body, k_Paper).Round(0.05f).Glow(0.15f);
    board(i_Model.At({0, 0, k_Face - 0.004f}).Shadowless());
    i_Model.Cone({0.53f, 0, 0}, 0.235f, 0.17f, 0.16f, k_SteelDark).Turn({0, 0, 90}).Sides(24);
    i_Model.Torus({0.61f, 0, 0}, 0.215f, 0.03f, k_Reward).Turn({0, 0, 90});
    i_Model.Ball({-0.3f, -0.38f, 0.05f}, 0.1f, k_SteelDark);
    // AddBigCamera turns the whole prop by k_Yaw, so turning the mount back by the same angle
    // keeps its bracket square to the level.
    const Model mount = i_Model.At({-0.3f, -0.38f, 0.05f}, -k_Yaw);
    mount.Pipe({{}, {-0.15f, -0.2f, 0}, {-0.3f, -0.2f, 0.34f}}, 0.055f, k_Steel);
    mount.Box({-0.3f, -0.2f, 0.38f}, {0.26f, 0.3f, 0.14f}, k_SteelDark).Round(0.04f);
}

/// It looks along -z.
void eyeball(const Model& i_Model) {
    i_Model.Ball({}, 0.19f, k_White).Sides(24).Glow(0.4f);
    i_Model.Egg({0, 0, -0.15f}, {0.21f, 0.21f, 0.1f}, k_Red).Sides(20).Glow(0.6f);
    i_Model.Egg({0, 0, -0.185f}, {0.11f, 0.11f, 0.05f}, k_Ink).Sides(16);
    i_Model.Ball({0.035f, 0.04f, -0.198f}, 0.018f, k_White).Glow();
}

void deadEye(const Model& i_Model) {
    i_Model.Ball({}, 0.19f, k_Chrome).Sides(24).Glow(0.3f);
    // Two crossed strokes. Their ends are about 0.192 from the centre, as their middle is, so the
    // cross hugs the ball of radius 0.19.
    for (const float side : {-1.f, 1.f})
        i_Model.Pipe({{-0.075f, side * 0.075f, -0.16f}, {0, 0, -0.192f}, {0.075f, side * -0.075f, -0.16f}}, 0.02f,
                     k_Ink);
}

/// The lens is an eye that darts about until the last cable is cut.
void addEye(SceneObject& io_Camera) {
    // Each glance is a pair of equal keys: the eye gets there in 0.15 s, then rests, as from 0.85
    // to 1.5. The track finds the child "Ball" by name, so rename both together. The turn of -40
    // degrees sits on the parent, out of the clip's way.
    static const ClipPtr s_Darting = AnimationClip(3, eClipWrap::Loop)
                                         .Rotation("Ball", {{0.7f, {}},
                                                            {0.85f, {-28, 8, 0}},
                                                            {1.5f, {-28, 8, 0}},
                                                            {1.65f, {4, -28, 0}},
                                                            {2.2f, {4, -28, 0}},
                                                            {2.35f, {16, 6, 0}},
                                                            {2.85f, {16, 6, 0}},
                                                            {3, {}}});
    SceneObject& eye = io_Camera.AddChild("Eye", k_Eye, {0, -40, 0});
    AddProp(eye, "Ball", eyeball);
    eye.Add<Animator>().Graph().Base().State("Darting", s_Darting);
    SceneObject& dead = AddProp(io_Camera, "DeadEye", deadEye, k_Eye, -34);
    dead.SetActive(false);
    ParticleSystem& smoke = AddSmoke(dead, {0, 0.15f, -0.2f}, k_Steel);
    smoke.Object().SetLocalScale(Vec3(0.6f));

    // The lambda runs after this function has returned. Capturing by reference works since each
    // captured name is itself a reference to a scene object; a plain local would dangle.
    DestroySecurityCamera::OnStateProgressionUpdated.Subscribe(io_Camera, [&](DestroySecurityCamera&, eStep i_Step) {
        if (i_Step != eStep::RepairHood) return;
        eye.SetActive(false);
        dead.SetActive(true);
        smoke.Play();
        Tweens::PunchScale(dead, Vec3(0.3f), 0.5f);
        Tweens::ShakeRotation(io_Camera, {0, 0, 5}, 0.5f, 20);
    });
}

/// In white, for the rules to tint. Its head lies on the origin and its thread runs along +z.
void screw(const Model& i_Model) {
    i_Model.Cylinder({0, 0, -0.022f}, 0.078f, 0.045f, k_White).Turn(k_FacingViewer).Round(0.02f).Sides(20).Glow(0.35f);
    for (const Vec2& slot : {Vec2(0.105f, 0.026f), Vec2(0.026f, 0.105f)}) i_Model.Panel({0, 0, -0.048f}, slot, k_Ink);
    i_Model.Tube({}, {0, 0, 0.2f}, 0.024f, Shade(k_White, 0.7f));
    // Six thin rings from z = 0.032 to 0.192, within the shaft's 0.2. A turn of 98 degrees rather
    // than 90 tilts them by 8, which makes separate rings pass for a thread.
    for (int i = 1; i <= 6; ++i)
        i_Model.Cone({0, 0, 0.032f * float(i)}, 0.04f, 0.02f, 0.022f, k_White).Turn({98, 0, 0}).Round(0).Sides(10);
}

/// A throbbing ring that starts hidden.
SceneObject& addHalo(SceneObject& i_Parent, Vec3 i_Position) {
    const Model ring;
    ring.Disc({}, 0.118f, k_White, 0.098f).Turn(-k_FacingViewer).Sides(28).Glow();
    SceneObject& halo = ring.Build(i_Parent, "Halo", i_Position);
    auto& throb = halo.Add<Wobble>();
    throb.m_Swell = 0.1f;
    throb.m_Period = 0.7f;
    halo.SetActive(false);
    return halo;
}

/// Sparkles there whenever the detail comes free or goes home.
void sparkleWhenDone(DetailBase& io_Detail, SceneObject& io_Camera, Vec3 i_Position) {
    ParticleSystem& sparkles = AddSparkleBurst(io_Camera, i_Position);
    sparkles.Object().SetLocalScale(Vec3(0.35f));
    io_Detail.OnStateUpdated.Subscribe(sparkles, [&](DetailBase& i_Detail) {
        if (i_Detail.IsMoveState()) return;
        sparkles.Play();
        // Ends a punch that may still run from another detail before the next one starts, so that
        // two of them don't pile up on the camera's scale.
        Tweens::KillTarget(io_Camera, true);
        Tweens::PunchScale(io_Camera, Vec3(0.035f), 0.25f);
    });
}

Nail& addScrew(SceneObject& io_Camera, Vec2 i_Corner) {
    const Vec3 seat(i_Corner * k_Screw, k_HoodFace);
    SceneObject& object = io_Camera.AddChild("Screw", seat);
    object.SetTag(eTags::Nail);
    auto& nail = object.Add<Nail>();
    // Gives each corner its own angle: 15, 55, -15 and -55 degrees in the order of AddBigCamera.
    // The slots look the same after a quarter turn, yet these four still look different.
    nail.m_Rotator = object.AddChild("Rotator", {}, {0, 0, 20 * i_Corner.x + 35 * i_Corner.y});
    const Model model;
    screw(model);
    nail.m_Renderer = AddMesh(*nail.m_Rotator, model.ToMesh(), Material::Lit(k_Chrome));
    // The length of the shaft in screw(), so the thread is fully out at the end of the move.
    nail.m_ExitLength = 0.2f;
    nail.m_RotatorPower = 720;
    // Wider than the head, for easy picking. The closest screws are 0.47 apart, so two spheres of
    // 0.18 don't overlap.
    nail.m_InputTriggers = {object.Add<SphereCollider>(0.18f)};
    nail.m_ActionTip = nail.m_RepairTip = addHalo(object, {0, 0, -0.02f});
    // The landing point hangs on the camera, not on the screw, so it stays put while the screw
    // falls. The right screws land at x = 0.335 + 0.4 + 0.2 = 0.935, the left ones at -0.535.
    nail.m_MoveAnimationsData = {.FallPosition =
                                     io_Camera.AddChild("Floor", {seat.x + i_Corner.x * 0.4f + 0.2f, -2.4f, -0.7f}),
                                 .FallVelocity = 3.2f,
                                 .FallDelay = 0.15f,
                                 .BackVelocity = 5};
    sparkleWhenDone(nail, io_Camera, seat + Vec3(0, 0, -0.15f));
    return nail;
}

void hoodShell(const Model& i_Model) {
    i_Model.Box({0, 0, k_HoodFace + 0.06f}, {k_Body.x + 0.02f, k_Body.y, 0.12f}, k_Guard).Round(0.05f).Glow(0.3f);
    i_Model.Box({0.13f, 0.385f, -0.05f}, {1.24f, 0.07f, 0.56f}, k_GuardDark).Round(0.03f).Glow(0.3f);
    const Model face = i_Model.At({0, 0, k_HoodFace - 0.004f});
    face.Box({}, {0.66f, 0.22f, 0.012f}, k_Reward).Round(0.005f).Glow(0.5f);
    face.Text("SMILE!", {0, 0, -0.012f}, 0.17f);
    for (const float y : {-k_Screw.y, k_Screw.y}) {
        // A seated screw's head, 0.078 in radius, hides its hole of 0.04, which shows once the
        // screw is out.
        for (const float x : {-k_Screw.x, k_Screw.x}) face.Disc({x, y, 0}, 0.04f, k_Ink).Turn(-k_FacingViewer);
        for (int i = -2; i <= 2; ++i) face.Panel({0.07f * float(i), y, 0}, {0.028f, 0.11f}, k_GuardDark);
    }
}

Hood& addHood(SceneObject& io_Camera) {
    SceneObject& object = AddProp(io_Camera, "Hood", hoodShell);
    auto& hood = object.Add<Hood>();
    // The shell is modelled around the camera's middle, so the box has to be pushed out to
    // k_HoodFace. It is larger than the front, to be easy to grab.
    hood.m_InputTriggers = {object.Add<BoxCollider>(Vec3(1.6f, 1.2f, 0.1f), Vec3(0.1f, 0, k_HoodFace))};
    hood.m_ExitPosition = io_Camera.AddChild("HoodOff", {-0.6f, 0, 0});
    hood.m_MoveDir = {1, 0};
    hood.m_MoveAnimationsData = {.FallPosition = io_Camera.AddChild("HoodAway", {-2.6f, -0.6f, -0.7f}),
                                 .FallVelocity = 5,
                                 .FallDelay = 0,
                                 .BackVelocity = 4};
    sparkleWhenDone(hood, io_Camera, {0, 0, k_HoodFace - 0.1f});
    return hood;
}

CutCable& addCable(SceneObject& io_Camera, float i_X, Color i_Color) {
    constexpr float k_Radius = 0.036f;
    const Model whole, halves;
    std::vector<Vec3> bow;
    for (int i = -5; i <= 5; ++i) {
        const float along = float(i) / 5, belly = 1 - along * along;
        // Belly is 1 in the middle and 0 at the ends. For i_X = -0.225 the middle shifts by
        // -0.045, so the cables bow away from the centre, while their ends stay at y = 0.24 and
        // -0.24, inside the board's dark strips.
        bow.emplace_back(i_X * 0.2f * belly + 0.02f * std::sin(along * k_Pi), 0.24f * along, -0.03f - 0.035f * belly);
    }
    whole.Pipe(bow, k_Radius, i_Color).Glow(0.45f);
    // The halves start where the whole cable ends, so the swap shows no jump there. They stop at y
    // = 0.1 and -0.1, and the copper strands reach 0.07 further into the gap.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 end(side * 0.035f, side * 0.1f, -0.065f);
        halves.Pipe({{0, side * 0.24f, -0.03f}, {0, side * 0.17f, -0.05f}, end}, k_Radius, Shade(i_Color, 0.8f));
        for (const float fray : {-0.025f, 0.01f, 0.045f})
            halves.Tube(end, end + side * Vec3(fray, -0.07f, 0), 0.007f, k_Copper).Glow();
    }

    SceneObject& object = io_Camera.AddChild("Cable", {i_X, 0, k_Face});
    // The boxes follow the bows, so neighbours are 0.15 * 1.2 = 0.18 apart. At 0.19 wide they
    // leave no gap between the cables.
    object.Add<BoxCollider>(Vec3(0.19f, 0.56f, 0.04f), Vec3(i_X * 0.2f, 0, -0.06f));
    auto& cable = object.Add<CutCable>();
    cable.m_Simple = whole.Build(object, "Whole");
    cable.m_Cut = halves.Build(object, "Halves");
    cable.m_WrongCut = object.AddChild("Wrong"); // there is no wrong cable here
    cable.m_RigthCut = object.AddChild("Right");
    cable.m_RigthCut->SetActive(false);
    ParticleSystem& sparks = AddSparks(*cable.m_RigthCut, {0, 0, -0.15f});
    sparks.Object().SetLocalScale(Vec3(0.42f));
    // The sparks sit under the hidden "Right" object, so they go off when it is switched on, with
    // no call to play them.
    sparks.m_Settings.PlaysOnEnable = true;
    return cable;
}

} // namespace

void AddBigCamera(DestroySecurityCamera& io_Level, Vec3 i_Position) {
    SceneObject& camera = AddProp(io_Level.Object(), "BigCamera", body, i_Position, k_Yaw);
    addEye(camera);
    io_Level.m_Hood = addHood(camera);
    // Clockwise from the top left. The level's lists are appended to, so a second call would
    // double the screws and cables.
    for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
        io_Level.m_Nails.push_back(addScrew(camera, corner));
    // x runs -0.225, -0.075, 0.075, 0.225, which centres the row on the board.
    for (float x = -0.225f; const Color& color : {k_Red, k_Reward, k_Water, k_Pink}) {
        io_Level.m_Cables.push_back(addCable(camera, x, color));
        x += 0.15f;
    }
}

} // namespace Cellblock
