/*
 * Builds the guard room's desk with its bank of monitors, the guard asleep before it, and a noise
 * picture for a screen without a signal. The fixed furniture is drawn by one function into a
 * single prop; the sleeper, his snores and the big screen's glass are then added beneath that prop
 * as separate objects. The big screen starts with a picture of the wing computed point by point,
 * and its renderer is returned so that a caller can reach it.
 */
#include "content/sets/GuardDesk.h"

#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/Outfits.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Measured from the desk's root. The furniture and the separate objects both use these, which
// keeps the glass in its housing and the sleeper on his chair.
constexpr Vec3 k_Monitor{0, 1.62f, -0.62f}, k_Sleeper{0.3f, 0, -2.2f};
constexpr Vec2 k_MonitorSize{1.3f, 0.95f};
constexpr float k_SleeperYaw = 205;

/// The wing as its camera sees it: a chequered floor, a wall and the bars of a cell.
Color wingAt(Vec2 i_At) {
    // The horizon lies above the skirting, so the divisor below stays above 0.5 and cannot reach
    // zero.
    constexpr float k_Skirting = 0.45f, k_Horizon = 0.95f;
    if (i_At.y < k_Skirting) {
        // Dividing by the distance to the horizon gives perspective: the tiles shrink towards the
        // wall. At (0.3, 0) the scale is 3 / 0.95 = 3.16, which gives tile (-1, 3); the sum 2 is
        // even, so the lighter shade is used.
        const Vec2 floor = Vec2(i_At.x - 0.5f, 1) * 3.f / (k_Horizon - i_At.y);
        return int(std::floor(floor.x) + std::floor(floor.y)) % 2 ? k_Corridor : Shade(k_Corridor, 1.35f);
    }
    // Bars 0.02 wide repeat at 0.08 from x 0.1. The cell's width of 0.42 is five such steps and
    // one bar, so it ends on a bar at both sides.
    if (i_At.x > 0.1f && i_At.x < 0.52f && i_At.y < 0.82f)
        return Repeat(i_At.x - 0.1f, 0.08f) < 0.02f ? k_Chrome : k_SteelDark;
    return i_At.y < 0.62f ? k_WallLower : k_Wall;
}

// The origin is the middle of the front face, with the viewer on the -z side. Glass and icon each
// sit a few millimetres nearer to him than the layer behind, or they would flicker or vanish into
// it.
void smallMonitor(const Model& i_Model, const char* i_Emoji, Color i_Color) {
    i_Model.Box({0, 0, 0.2f}, {0.66f, 0.54f, 0.4f}, k_Paper).Round(0.06f);
    i_Model.Panel({0, 0.02f, -0.004f}, {0.54f, 0.38f}, i_Color).Glow();
    i_Model.Icon(i_Emoji, {0, 0.02f, -0.015f}, 0.32f);
    i_Model.Ball({0.24f, -0.22f, 0}, 0.02f, k_Go).Glow();
}

void desk(const Model& i_Model) {
    Props::Table(i_Model.At({0, 0, -0.58f}), {3, 1.1f});
    const Model top = i_Model.At({0, Props::k_TableHeight, -0.9f});
    top.Box({-0.1f, 0.04f, 0.05f}, {0.8f, 0.08f, 0.3f}, k_Steel);
    // The five buttons run from x -0.38 to 0.18, centred on the panel's own middle at -0.1.
    for (float x = -0.38f; const Color& color : {k_Danger, k_Reward, k_Go, k_Water, k_Paper}) {
        top.Cylinder({x, 0.09f, 0.03f}, 0.045f, 0.04f, color).Glow(0.5f);
        x += 0.14f;
    }
    top.Box({-0.85f, 0.02f, 0}, {0.48f, 0.04f, 0.32f}, k_Paper);
    Props::Doughnut(top.At({-0.97f, 0.04f, 0}), k_Pink);
    Props::Doughnut(top.At({-0.73f, 0.04f, 0}), k_WoodDark);
    Props::Doughnut(top.At({-0.85f, 0.12f, 0}), k_Reward);
    Props::Mug(top.At({0.95f, 0, 0}), k_Danger);

    i_Model.Box({0, 0.95f, -0.35f}, {0.5f, 0.4f, 0.3f}, k_SteelDark);
    // Housing only; the glass is added in AddGuardDesk. The front stands 0.26 - 0.25 = 0.01 m
    // behind the glass, and the extra 0.2 m leaves a frame of 0.1 m on each side.
    i_Model.Box(k_Monitor + Vec3(0, 0, 0.26f), Vec3(k_MonitorSize + 0.2f, 0.5f), k_Ink).Round(0.09f);
    smallMonitor(i_Model.At({-1.13f, 1.3f, -0.62f}, -18), "🏀", k_Sand);
    smallMonitor(i_Model.At({-1.13f, 1.88f, -0.62f}, -18), "🚽", k_WallLower);
    smallMonitor(i_Model.At({1.13f, 1.3f, -0.62f}, 18), "🍲", k_Sky);
    smallMonitor(i_Model.At({1.13f, 1.88f, -0.62f}, 18), "🐱", k_Pink);
    Props::Sign(i_Model.At({0, 2.36f, -0.5f}), "EVER WATCHFUL", k_GuardDark, 0.18f);
    Props::Chair(i_Model.At(k_Sleeper, k_SleeperYaw).At({0, 0, -FigurePoses::k_SeatBehind}, 180), k_Danger);
    Props::Bin(i_Model.At({-1.2f, 0, -1.5f}));
    i_Model.Disc({0.1f, 0.006f, -2.2f}, 1, k_Reward, 0.85f);
    i_Model.Disc({0.1f, 0.006f, -2.2f}, 0.85f, k_WallLower);
    Props::Doughnut(i_Model.At({-0.35f, 0.01f, -2.5f}), k_Pink);
    Props::Mug(i_Model.At({-0.55f, 0.07f, -2}, Vec3(0, 30, 90)));
    i_Model.Disc({-0.72f, 0.012f, -1.9f}, 0.16f, k_WoodDark);
}

ClipPtr snoring() {
    const FigurePose slumped = FigurePoses::Seated().Hands({0.12f, 0.68f, -0.02f});
    Expression gaping = Faces::k_Asleep;
    gaping.Mouth = 0.9f;
    // Kept in a static, so the clip is made on the first call and shared by later ones. Both ends
    // of the sway start from the same slumped pose; only the second opens the mouth.
    static const ClipPtr s_Clip = FigureClip::Swaying(2.2f, slumped.Bend(-4).Head(6, 0, -14).Face(Faces::k_Asleep),
                                                      slumped.Bend(-12).Head(-20, 0, -18).Face(gaping));
    return s_Clip;
}

} // namespace

GuardDesk AddGuardDesk(SceneObject& i_Parent) {
    SceneObject& root = AddProp(i_Parent, "GuardDesk", desk, GuardDesk::k_At);
    AddExtra(root, Outfits::k_Guard, k_Sleeper, k_SleeperYaw).Graph().Base().State("Idle", snoring());
    ParticleSystem& snores = AddSnores(root, k_Sleeper + Vec3(-0.45f, 1.05f, -0.2f));
    snores.Object().SetLocalScale(Vec3(0.45f));
    snores.m_Settings.PlaysOnEnable = true;

    // Unlit, so the picture keeps its own brightness whatever the light in the room.
    const auto screen = Material::Unlit(k_White, eBlend::Opaque);
    screen->SetMainTexture(Texture::Paint(192, 144, wingAt));
    return {root, AddMesh(root.AddChild("Monitor", k_Monitor), MeshBuilder().Quad(k_MonitorSize).Build(), screen)};
}

// Each pixel is drawn independently of its place, so the edges match as well as any two neighbours
// do and no seam shows when it repeats. Smoothing is off to keep the grains hard. Each call paints
// a new texture.
std::shared_ptr<Texture> StaticTexture() {
    RandomGenerator random;
    const auto snow = [&](Vec2) { return Lerp(k_Ink, k_White, random.Value()); };
    return Texture::Paint(64, 48, snow, {.Repeats = true, .IsSmooth = false});
}

} // namespace Cellblock
