/*
 * Builds the movable parts of the mail sorting job: the letter template, the feeder that holds the
 * pile, the tray for good letters and the shredder for red ones. Each Add function models its
 * prop, adds the game component to it and fills in the objects that the component moves or plays.
 * A letter travels from the top of the pile along one of two paths, into the tray or into the
 * hopper. Both paths start from the same pile position as the feeder, so these functions have to
 * agree on k_PileTop.
 */
#include "content/levels/sortletters/MailProps.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Places.h"
#include "content/sets/MailRoom.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "minigame/world/TrailAnimator.h"
#include "minigames/chores/sortletters/Letter.h"
#include "minigames/chores/sortletters/LetterSpawner.h"
#include "minigames/chores/sortletters/Shredder.h"
#include "minigames/chores/sortletters/SortLetterTable.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr float k_PileTop =
    MailRoom::k_DeskTop + 0.5f; ///< metres: where the feeder holds the top letter; a full pile stands on the desk
constexpr float k_TrayFloor = MailRoom::k_DeskTop + 0.02f; ///< metres
// Lies in the mouth of the shredder: the dark slot ends at 0.84 + 0.21 = 1.05 and the rails beside
// it at 0.84 + 0.31 = 1.15.
constexpr float k_HopperTop = 1.12f; ///< metres above the floor

/// How far a point lies from the segment between two others.
float distanceToSegment(Vec2 i_At, Vec2 i_From, Vec2 i_To) {
    const Vec2 along = i_To - i_From;
    // The clamp keeps the nearest point between the two ends, so strokes stop there instead of
    // running on. The ends must differ, as the division is by the squared length.
    const float t = Clamp(glm::dot(i_At - i_From, along) / glm::dot(along, along), 0, 1);
    return glm::length(i_At - (i_From + along * t));
}

/// An envelope seen from its front: a flap, three lines of address and a stamp; a red one is struck through.
std::shared_ptr<Texture> envelope(Color i_Paper, Color i_Stamp, bool i_IsRed) {
    // Coordinates run from 0 to 1 with v upwards, and the first test that matches decides the
    // colour. The red strokes therefore cover everything else, and the stamp and the address cover
    // the flap: its right crease passes through about (0.85, 0.86), inside the stamp, and is not
    // drawn there. The picture is wider than it is high, so a stroke is somewhat thicker across
    // than upwards.
    return Texture::Paint(160, 110, [=](Vec2 i_At) {
        const float u = i_At.x, v = i_At.y;
        const float edge = std::min({u, v, 1 - u, 1 - v});
        if (i_IsRed && (edge < 0.07f || distanceToSegment(i_At, {0.1f, 0.12f}, {0.9f, 0.88f}) < 0.06f ||
                        distanceToSegment(i_At, {0.1f, 0.88f}, {0.9f, 0.12f}) < 0.06f))
            return k_Danger;
        if (edge < 0.025f) return Shade(i_Paper, 0.8f);
        // The outer rectangle is the stamp's white rim, and the inner one, 0.02 to 0.03 further
        // in, takes its colour.
        if (u > 0.76f && u < 0.93f && v > 0.66f && v < 0.9f)
            return u > 0.78f && u < 0.91f && v > 0.69f && v < 0.87f ? i_Stamp : k_White;
        // The top line runs on to u = 0.72 and the two below it stop at 0.62.
        for (const float line : {0.36f, 0.26f, 0.16f})
            if (std::abs(v - line) < 0.025f && u > 0.3f && u < (line > 0.3f ? 0.72f : 0.62f)) return k_Ink;
        if (distanceToSegment(i_At, {0.02f, 0.98f}, {0.5f, 0.52f}) < 0.012f ||
            distanceToSegment(i_At, {0.98f, 0.98f}, {0.5f, 0.52f}) < 0.012f)
            return Shade(i_Paper, 0.82f);
        return i_Paper;
    });
}

ClipPtr letterStill() {
    // Keys the same two tracks as the refusal, so that going back to it returns "Wobble" to zero.
    static const ClipPtr s_Clip = AnimationClip(1).Rotation("Wobble", {{0, {}}}).Position("Wobble", {{0, {}}});
    return s_Clip;
}

/// A shake of the head: no, not that way.
ClipPtr letterRefused() {
    // The swings die away, 14, -12, 8 and -4 degrees, and both tracks end at zero, so the letter
    // comes to rest just as it lay before.
    static const ClipPtr s_Clip = AnimationClip(0.42f)
                                      .Rotation("Wobble", {{0, {}},
                                                           {0.07f, {0, 14, 4}},
                                                           {0.17f, {0, -12, -4}},
                                                           {0.27f, {0, 8, 2}},
                                                           {0.36f, {0, -4, 0}},
                                                           {0.42f, {}}})
                                      .Position("Wobble", {{0, {}}, {0.1f, {0, 0.05f, 0}}, {0.42f, {}}});
    return s_Clip;
}

TrailAnimator& addTrail(SceneObject& i_Letter, std::string i_Name, float i_X, Color i_Color) {
    // At one end of the letter and halfway up its thickness, so the trail flows from the edge and
    // not from the middle.
    SceneObject& edge = AddPoint(i_Letter, std::move(i_Name), {i_X, k_LetterThickness / 2, 0});
    TrailRenderer& trail = AddTrail(edge, i_Color, k_LetterSize.y * 0.8f, 0.22f);
    auto& animator = trail.Object().Add<TrailAnimator>();
    animator.m_TrailRenderer = trail;
    animator.m_TimeShowHide = 0.15f;
    return animator;
}

} // namespace

Template<Letter> LetterTemplate() {
    // The textures are painted once for the template, and the builder captures shared pointers to
    // them, so further letters reuse these four pictures.
    const std::vector<std::shared_ptr<Texture>> clean = {envelope(k_Paper, k_Guard, false),
                                                         envelope(Color::Hex(0xf3e4c4), k_Go, false),
                                                         envelope(Color::Hex(0xdcebf7), k_Reward, false)};
    const std::shared_ptr<Texture> red = envelope(Color::Hex(0xffe1dc), k_Danger, true);
    return {"Letter", [clean, red](SceneObject& i_Object) {
                auto& letter = i_Object.Add<Letter>();
                // Three levels: the letter's own object is free to travel, "Wobble" takes the
                // shake, and "Body" is raised by half its thickness, so that the letter's origin
                // is on its underside. A clip that moved the letter itself would fight with
                // whatever carries it.
                SceneObject& wobble = i_Object.AddChild("Wobble");
                SceneObject& body = wobble.AddChild("Body", {0, k_LetterThickness / 2, 0});
                letter.m_MainGraphicData = {
                    .m_MeshRenderer =
                        AddMesh(body, MeshBuilder().Box({k_LetterSize.x, k_LetterThickness, k_LetterSize.y}).Build(),
                                Material::Lit()),
                    .m_Textures = clean,
                    .m_NeedToDeleteLetter = red};
                // The postmark lands anywhere about the stamp.
                const Model postmark;
                postmark.Disc({}, 0.05f, Shade(k_Ink, 1.5f), 0.042f).NoShadow();
                postmark.Box({-0.07f, 0, 0.01f}, {0.07f, 0.001f, 0.008f}, Shade(k_Ink, 1.5f)).NoShadow();
                // The mark lies 3 mm over the paper, so that the two surfaces do not flicker. It
                // hangs from "Wobble" and shakes along with the envelope.
                letter.m_RedMarkData = {
                    .Root = postmark.Build(wobble, "Postmark", {0.15f, k_LetterThickness + 0.003f, 0.08f}),
                    .m_PosX = 0.05f,
                    .m_PosZ = 0.03f};
                // Marks the upper face, one thickness above the origin, which is the height at
                // which another letter would rest on this one.
                letter.m_Height = AddPoint(i_Object, "Top", {0, k_LetterThickness, 0});
                // The trails hang from the letter and not from "Wobble", so a refused letter
                // shakes without swinging them.
                letter.LeftTrail = addTrail(i_Object, "LeftTrail", -k_LetterSize.x / 2, k_Danger);
                letter.RightTrail = addTrail(i_Object, "RightTrail", k_LetterSize.x / 2, k_Go);
                Animator& animator = i_Object.Add<Animator>();
                animator.Graph().Base().State("Still", letterStill());
                animator.Graph().Base().OneShot(Letter::k_Error, letterRefused(), 0.05f);
                letter.m_Animator = animator;
                i_Object.SetActive(false);
            }};
}

LetterSpawner& AddLetterFeeder(SceneObject& i_Parent) {
    // The feeder's origin is at the top of the pile and not on the desk, so local y = 0 is where
    // the top letter lies, and the basket and the spring reach down from there.
    const Vec3 top{MailRoom::k_Pile.x, k_PileTop, MailRoom::k_Pile.z};
    SceneObject& feeder = AddPoint(i_Parent, "Pile", top);
    // The wire basket, from the desk up to just over the top letter.
    const Model basket;
    const Vec2 half = k_LetterSize / 2.f + 0.05f;
    // Local heights: low is the desk, 0.5 below the origin, and high is 3 cm above the top
    // letter's underside.
    const float low = MailRoom::k_DeskTop - top.y, high = 0.03f;
    for (const float x : {-half.x, half.x})
        for (const float z : {-half.y, half.y}) basket.Tube({x, low, z}, {x, high, z}, 0.014f, k_Chrome);
    // One ring at the foot and one at the rim. The first corner is repeated at the end to close
    // the pipe.
    for (const float y : {low + 0.01f, high})
        basket.Pipe({{-half.x, y, -half.y},
                     {half.x, y, -half.y},
                     {half.x, y, half.y},
                     {-half.x, y, half.y},
                     {-half.x, y, -half.y}},
                    0.012f, k_Chrome);
    basket.Panel({0, high - 0.06f, -half.y - 0.005f}, {0.22f, 0.08f}, k_Guard);
    basket.Text("IN", {0, high - 0.06f, -half.y - 0.01f}, 0.06f, k_White);
    basket.Build(feeder, "Basket");

    auto& spawner = feeder.Add<LetterSpawner>();
    // The plate and the letters both hang from this object, so the pile and what it stands on go
    // up and down as one. It has to be set before the lines below reach through it.
    spawner.m_TopRoot = feeder.AddChild("Tray");
    // The plate the pile stands on, on a spring that goes down into the desk.
    const Model plate;
    // Its upper face comes to y = -0.002, just under the lowest letter when the tray stands at its
    // origin.
    plate.Box({0, -0.012f, 0}, {half.x * 2 - 0.04f, 0.02f, half.y * 2 - 0.04f}, k_Steel).Round(0.005f);
    // Seven coils from y = -0.06 to -0.48, which fills the half metre down to the desk.
    for (int i = 0; i < 7; ++i) plate.Torus({0, -0.06f - 0.07f * float(i), 0}, 0.07f, 0.012f, k_Chrome).Sides(12);
    plate.Build(*spawner.m_TopRoot, "Plate");
    spawner.LetterRoot = spawner.m_TopRoot->AddChild("Letters");
    return spawner;
}

SortLetterTable& AddOutTray(SceneObject& i_Parent) {
    const Vec3 tray{MailRoom::k_Tray.x, k_TrayFloor, MailRoom::k_Tray.z};
    SceneObject& root = AddPoint(i_Parent, "OutTray", tray);
    const Model model;
    const Vec2 half = k_LetterSize / 2.f + 0.04f;
    model.Box({0, -0.01f, 0}, {half.x * 2, 0.02f, half.y * 2}, k_Guard).Round(0.005f);
    // There are walls at -x and at both z ends, and none at +x, because that is the side from
    // which the letters slide in.
    model.Box({-half.x, 0.03f, 0}, {0.03f, 0.1f, half.y * 2}, k_Guard).Round(0.01f);
    for (const float z : {-half.y, half.y}) model.Box({0, 0.03f, z}, {half.x * 2, 0.1f, 0.03f}, k_Guard).Round(0.01f);
    model.Panel({-0.05f, 0.04f, -half.y - 0.02f}, {0.3f, 0.07f}, k_Go);
    model.Text("OUT", {-0.05f, 0.04f, -half.y - 0.025f}, 0.055f, k_Ink);
    model.Build(root, "Tray");

    // The letter rides over the feeder's basket, drops beside the stack and slides in under it.
    auto& table = root.Add<SortLetterTable>();
    // Has to stay the same point as the feeder's origin in AddLetterFeeder, or letters would set
    // off from beside the pile.
    const Vec3 pile{MailRoom::k_Pile.x, k_PileTop, MailRoom::k_Pile.z};
    // A letter centred here clears the stack by 5 cm: the centres are one letter's length plus
    // 0.05 apart, and half a letter on either side uses up the length.
    const float besideX = tray.x + k_LetterSize.x + 0.05f;
    // The last two points are almost level, 1 cm and 0 above the tray's floor, which makes the
    // final stretch a slide. The points are given in the parent's space, like the pile and the
    // tray.
    table.m_Path = AddPath(i_Parent, "ToTray",
                           {pile + Vec3(-0.08f, 0.26f, 0),
                            {besideX - 0.05f, tray.y + 0.28f, tray.z},
                            {besideX, tray.y + 0.01f, tray.z},
                            tray});
    // One thickness below the tray's floor, so a letter raised by one thickness in the stack lies
    // right on the floor, and the slot beneath it is where the next one goes.
    SceneObject& base = root.AddChild("StackBase", {0, -k_LetterThickness, 0});
    table.m_LettersRoot = base.AddChild("Stack");
    return table;
}

Shredder& AddShredder(SceneObject& i_Parent) {
    // The yaw of -90 turns the front, which is modelled towards -z, to the parent's +x.
    SceneObject& root = AddPoint(i_Parent, "Shredder", MailRoom::k_Shredder, -90);
    const Model bin;
    bin.Box({0, 0.42f, 0}, {0.62f, 0.84f, 0.56f}, k_SteelDark).Round(0.05f).Solid();
    // The bin's front is at z = -0.28, so the window stands out by 8 mm and the strips lie just
    // before it. Their heights, tints and tilts come from remainders of the index: tilts run from
    // -16 to 16 degrees in steps of 8, which looks mixed yet comes out the same each time.
    bin.Box({0, 0.4f, -0.283f}, {0.44f, 0.5f, 0.01f}, k_Ink).Round(0);
    // Strips of paper in its window.
    for (int i = 0; i < 9; ++i)
        bin.Box({-0.18f + 0.045f * float(i), 0.25f + 0.03f * float(i % 3), -0.29f},
                {0.02f, 0.2f + 0.02f * float(i % 4), 0.004f}, i % 3 ? k_Paper : Color::Hex(0xffd1cb))
            .Turn({0, 0, float(i % 5) * 8 - 16})
            .Round(0);
    bin.Build(root, "Bin");

    auto& shredder = root.Add<Shredder>();
    // An object of its own, set on the bin's top at 0.84, so that the chewing shakes the cutter
    // while the bin stands still.
    SceneObject& head = root.AddChild("Head", {0, 0.84f, 0});
    const Model top;
    top.Box({0, 0.1f, 0}, {0.7f, 0.2f, 0.62f}, k_Danger).Round(0.05f);
    top.Box({0, 0.2f, 0}, {0.58f, 0.02f, 0.5f}, k_Ink).Round(0.01f);
    for (const float side : {-1.f, 1.f})
        top.Box({side * 0.33f, 0.26f, 0}, {0.06f, 0.1f, 0.62f}, Shade(k_Danger, 0.8f)).Round(0.02f);
    top.Panel({0, 0.1f, -0.315f}, {0.4f, 0.1f}, k_Paper);
    top.Text("SHRED", {0, 0.1f, -0.32f}, 0.075f, k_Danger);
    top.Ball({0.26f, 0.1f, -0.31f}, 0.025f, k_Go).Glow();
    top.Build(head, "Cutter");

    Animator& animator = root.Add<Animator>();
    // The keys are absolute, so both clips repeat the head's height of 0.84. If the head is moved,
    // these keys have to follow, or the animator would pull it back to the old height.
    const ClipPtr still = AnimationClip(1).Position("Head", {{0, {0, 0.84f, 0}}}).Rotation("Head", {{0, {}}});
    // Lifts the head by 3 cm and rocks it 3 degrees either way. The first and last keys are equal,
    // so the loop has no jump.
    const ClipPtr chewing = AnimationClip(0.16f, eClipWrap::Loop)
                                .Position("Head", {{0, {0, 0.84f, 0}}, {0.08f, {0, 0.87f, 0}}, {0.16f, {0, 0.84f, 0}}})
                                .Rotation("Head", {{0, {}}, {0.04f, {0, 0, 3}}, {0.12f, {0, 0, -3}}, {0.16f, {}}});
    animator.Graph().Base().State("Still", still);
    animator.Graph().Base().Hold(Shredder::k_DestroyPapers, chewing, "Still", 0.05f);
    shredder.m_Animator = animator;
    ParticleSystem& shreds = AddParticles(root, "Shreds", {0, k_HopperTop + 0.05f, 0}, eParticleShape::Square,
                                          {.Duration = 0.4f,
                                           .Loops = true,
                                           .Rate = 40,
                                           .ConeAngle = 35,
                                           .Lifetime = {0.6f, 1.1f},
                                           .Speed = {1.2f, 2.2f},
                                           .Size = {0.05f, 0.1f},
                                           .Proportions = {0.3f, 1},
                                           .Colors = {k_Paper, Color::Hex(0xffd1cb)},
                                           .Gravity = 4,
                                           .Flutter = 1.5f});
    // Points the emitter's forward axis straight up, so the shreds spray out of the mouth before
    // gravity brings them down.
    shreds.Object().SetLocalEuler({-90, 0, 0});
    shredder.m_DestroyParticles = shreds;

    // The letters end up under an object in the path's place, so that the path's points are in their parent's space.
    SceneObject& path = AddPoint(root, "IntoTheHopper", {});
    const Vec3 overPile = MailRoom::k_Pile + Vec3(0.1f, k_PileTop - MailRoom::k_DeskTop + 0.3f, 0);
    // The pile is known in the room's space but the shredder is turned, so the point has to be
    // converted to the path's own space. The conversion starts from a world position, which means
    // the parent must stand unturned at the world's origin for the two to agree.
    AddPoint(path, "Lift", path.InverseTransformPoint(overPile));
    AddPoint(path, "Over", {0, k_HopperTop + 0.45f, 0.02f});
    // The points are added in the order of travel. This one, at 1.07, is between the rails, and
    // the next, at 0.7, is inside the bin, where its walls hide the letter.
    AddPoint(path, "In", {0, k_HopperTop - 0.05f, 0});
    AddPoint(path, "Down", {0, 0.7f, 0});
    shredder.m_LetterRemoveData.Path = path;
    // Has no offset or turn against the shredder, and neither has the path, so a local position
    // means the same place in both.
    shredder.m_LetterParent = AddPoint(root, "Shredded", {});
    return shredder;
}

} // namespace Cellblock
