/*
 * Builds a washable pane out of code: painted textures for the dirt, small models for the tools,
 * and one component for each washing step. Two dirt layers lie before the glass. The soap and
 * squeegee steps share the film layer and the bubble grid, while the hose has the mud layer to
 * itself. The layers and the grid must therefore exist before the steps are wired, and the steps
 * are listed in the window in the order they are played. The step components sit under the window
 * object, but their tools hang on the pane or its film, so switching a step off does not switch
 * off its tool's object.
 */
#include "content/levels/cleanthewindow/DirtyWindow.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Places.h"
#include "content/kit/WorldWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/CleanTheWindowParts.h"
#include "minigames/chores/cleanthewindow/SoapGrid.h"
#include "minigames/chores/cleanthewindow/WindowDirt.h"
#include "minigames/chores/cleanthewindow/WindowTools.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Taken from the parts' base class, so that the drawn pane and the area the steps work with keep
// the same size.
constexpr Vec2 k_PaneSize{CleanTheWindowPartBase::k_SizeX, CleanTheWindowPartBase::k_SizeY};
constexpr float k_InputYOffset = 0.06f; ///< share of the screen's height: the tools work above the finger
constexpr Color k_Mud = Color::Hex(0x7b5534), k_Foam = Color::Hex(0xf4fbff);

// Depths before the glass, towards the room, in metres. The film is the frame of the soap, the squeegee and the grid.
constexpr float k_FilmDepth = -0.006f, k_MudDepth = -0.012f;
constexpr float k_BubblesDepth = -0.03f, k_SqueegeeDepth = -0.07f, k_SoapGunDepth = -0.16f; ///< from the film
constexpr int k_Cells = 150; ///< of the soap grid: 10 by 15
// In the pane's space: right of the middle, low down, and 0.75 m into the room.
constexpr Vec3 k_Nozzle{0.3f, -0.74f, -0.75f};

// Eases from 0 at `i_From` to 1 at `i_To`, and stays flat outside them. With 0.22 and 0.48, a
// value of 0.35 is halfway and gives 0.5, while a quarter of the way gives only about 0.16. The
// two ends must differ, as their difference is the divisor.
float smooth(float i_From, float i_To, float i_Value) {
    const float t = std::clamp((i_Value - i_From) / (i_To - i_From), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// Blotches and drips of dried mud, thickest low down, and never quite clear anywhere.
std::shared_ptr<Texture> paintMud() {
    // The fixed seed gives the same blots each time the pane is built.
    RandomGenerator random(4);
    std::vector<Vec3> blots; // x, y, radius, in the pane's share
    // The second factor on y, between 0.5 and 1, pulls the blots towards the bottom.
    for (int i = 0; i < 26; ++i)
        blots.push_back(
            {random.Range(0.f, 1.f), random.Range(0.f, 1.f) * random.Range(0.5f, 1.f), random.Range(0.08f, 0.2f)});
    return Texture::Paint(96, 144, [blots](Vec2 i_At) {
        // The ground coat, from 0.35 at the top to 0.65 at the bottom. Blots can only raise it,
        // since the larger amount wins, so overlapping blots never add up beyond 1.
        float amount = 0.35f + 0.3f * (1 - i_At.y);
        for (const Vec3& blot : blots) {
            // The texture is half as tall again as it is wide, so y is stretched by 1.5 to keep
            // the blots round.
            const Vec2 offset = (i_At - Vec2(blot)) * Vec2(1, 1.5f);
            // In a narrow strip below the blot's middle the vertical distance counts half, so the
            // mud runs twice as far down. For a radius of 0.2, a point 0.3 straight below counts
            // as 0.15 and still gets an amount of 0.5, where it would otherwise lie outside the
            // blot.
            const float drip = std::abs(offset.x) < blot.z * 0.25f && offset.y < 0 ? 0.5f : 1;
            amount = std::max(amount, 1 - smooth(blot.z * 0.5f, blot.z, glm::length(offset * Vec2(1, drip))));
        }
        const float grain = 0.92f + 0.08f * std::sin(i_At.x * 71) * std::sin(i_At.y * 53);
        // The grain touches the shade alone. Opacity follows the amount: 0.35 gives about 0.55,
        // and the cap of 0.96 is reached from about 0.94 upwards.
        return Shade(k_Mud, 0.8f + 0.35f * amount * grain).WithAlpha(std::min(0.96f, 0.3f + 0.7f * amount));
    });
}

/// A grey haze in streaks, as soap leaves it.
std::shared_ptr<Texture> paintFilm() {
    return Texture::Paint(64, 96, [](Vec2 i_At) {
        // The inner sine shifts the streaks sideways with height, so they waver instead of
        // standing straight. The opacity stays between 0.32 and 0.5.
        const float streak = 0.5f + 0.5f * std::sin(i_At.x * 23 + std::sin(i_At.y * 7) * 2);
        return Color(0.86f, 0.9f, 0.93f, 0.32f + 0.18f * streak);
    });
}

/// Black in the middle, white at the rim: the hose cleans fully at its heart.
std::shared_ptr<Texture> paintBrush() {
    return Texture::Paint(64, 64, [](Vec2 i_At) {
        // White is reached at 0.48, just short of the edge at 0.5, so the border of the square is
        // wholly white and the brush leaves no square outline.
        const float rim = smooth(0.22f, 0.48f, glm::length(i_At - Vec2(0.5f)));
        return Color(rim, rim, rim, 1);
    });
}

// Each layer gets a material of its own, so that the film and the mud can hold different textures.
// The dirt component goes on the same object as the mesh.
CleanTheWindowDirt& addLayer(SceneObject& i_Pane, std::string i_Name, float i_Depth, std::shared_ptr<Texture> i_Look) {
    SceneObject& layer = i_Pane.AddChild(std::move(i_Name), {0, 0, i_Depth});
    const auto material = Material::Unlit(k_White, eBlend::Alpha);
    material->SetMainTexture(std::move(i_Look));
    AddMesh(layer, MeshBuilder().Quad(k_PaneSize).Build(), material).m_CastsShadows = false;
    return layer.Add<CleanTheWindowDirt>();
}

/// The look, which shows and hides, and a body in it that an animator shakes while "Attack" holds.
template <class TTool>
TTool& addTool(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, const Model& i_Body) {
    // The clips below find the body by the path "ShowHide/Look/Body" from this object, which
    // carries the animator. Renaming a child or putting another between them would leave the shake
    // without a target.
    SceneObject& tool = i_Parent.AddChild(std::move(i_Name), i_Position);
    auto& showHide = tool.AddChild("ShowHide").Add<SimpleShowHIdeObject>();
    showHide.m_Root = showHide.Object().AddChild("Look");
    i_Body.Build(*showHide.m_Root, "Body");
    Animator& animator = tool.Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    // Holds the body at no rotation, so that it comes back upright when the shaking ends, whatever
    // angle it had reached.
    base.State("Still", AnimationClip(1).Rotation("ShowHide/Look/Body", {{0, {}}}));
    // Swings 6 degrees to either side; the first and last keys are equal, so the loop has no jump.
    base.State("Working",
               AnimationClip(0.24f, eClipWrap::Loop)
                   .Rotation("ShowHide/Look/Body", {{0, {0, 0, -6}}, {0.12f, {0, 0, 6}}, {0.24f, {0, 0, -6}}}));
    base.Transition("Still", "Working").When(std::string(WindowToolBase::k_Attack)).Fade(0.05f);
    base.Transition("Working", "Still").Unless(std::string(WindowToolBase::k_Attack)).Fade(0.1f);
    auto& behaviour = tool.Add<TTool>();
    behaviour.ShowHideObject = showHide;
    behaviour.m_Animator = animator;
    return behaviour;
}

/// A spray bottle whose nozzle touches the glass at the origin.
Model soapBottle() {
    // With the nozzle at the origin, the tool's position is the point where the soap comes out,
    // and the bottle hangs below it, clear of the glass.
    const Model bottle;
    bottle.Cylinder({0, -0.2f, -0.06f}, 0.055f, 0.2f, k_Pink).Round(0.03f);
    bottle.Cylinder({0, -0.08f, -0.06f}, 0.03f, 0.05f, k_White);
    bottle.Box({0, -0.04f, -0.04f}, {0.06f, 0.05f, 0.1f}, k_Go).Round(0.015f);
    bottle.Box({0, -0.09f, -0.07f}, {0.02f, 0.07f, 0.025f}, k_Go).Turn({20, 0, 0});
    bottle.Cylinder({0, -0.04f, 0.012f}, 0.012f, 0.02f, k_Ink).Turn({90, 0, 0});
    bottle.Panel({0, -0.2f, -0.117f}, {0.07f, 0.08f}, k_Sky);
    return bottle;
}

/// A rubber blade along x on a steel holder, with its handle down and towards the room.
Model squeegeeBody() {
    const Model squeegee;
    squeegee.Box({0, 0, 0.01f}, {0.32f, 0.03f, 0.02f}, k_Ink).Round(0.008f);
    squeegee.Box({0, 0.01f, -0.015f}, {0.34f, 0.06f, 0.035f}, k_Danger).Round(0.012f);
    squeegee.Rod({0, 0, -0.03f}, {0, -0.26f, -0.14f}, 0.025f, k_Reward);
    return squeegee;
}

// Points along +z, towards the glass, with the hose trailing back and down into the room. The
// chrome tip ends at z 0.075, which is why the mist and the water start at 0.08.
Model nozzleBody() {
    const Model nozzle;
    nozzle.Rod({0, 0, -0.2f}, {0, 0, 0.02f}, 0.035f, k_Go);
    nozzle.Cylinder({0, 0, 0.05f}, 0.028f, 0.05f, k_Chrome).Turn({90, 0, 0});
    nozzle.Box({0, -0.06f, -0.12f}, {0.04f, 0.1f, 0.035f}, k_Steel).Turn({-20, 0, 0});
    nozzle.Pipe({{0, 0, -0.2f}, {0.05f, -0.1f, -0.4f}, {0.2f, -0.6f, -0.5f}}, 0.03f, Color::Hex(0x3f9a4e));
    return nozzle;
}

CleanTheWindowAddSoap& addSoaping(SceneObject& i_Steps, CleanTheWindowDirt& i_Film, SoapGrid& i_Grid) {
    auto& soap = i_Steps.AddChild("Soap").Add<CleanTheWindowAddSoap>();
    soap.m_CleanTheWindowDirt = i_Film;
    soap.m_SoapGrid = i_Grid;
    soap.m_AttackData.InputYOffset = k_InputYOffset;
    auto& gun = addTool<AddSoapGun>(i_Film.Object(), "SoapGun", {0.3f, -0.5f, k_SoapGunDepth}, soapBottle());
    // Hangs beside the look and not inside the body, so the shaking does not swing the spray.
    ParticleSystem& foam = AddParticles(gun.ShowHideObject->Object(), "Foam", {0, 0, 0.01f}, eParticleShape::Bubble,
                                        {.Loops = true,
                                         .Rate = 40,
                                         .ConeAngle = 35,
                                         .Lifetime = {0.15f, 0.3f},
                                         .Speed = {0.4f, 0.8f},
                                         .Size = {0.03f, 0.07f},
                                         .StartColor = k_Foam,
                                         .FadeOut = 0.5f});
    // Bubbles already in the air stay where they were blown while the gun moves on.
    foam.m_Settings.IsWorldSpace = true;
    gun.m_AttackParticles = foam;
    soap.m_Gun = gun;
    return soap;
}

CleanTheWindowPartWash& addHosing(SceneObject& i_Steps, SceneObject& i_Pane, CleanTheWindowDirt& i_Mud) {
    auto& wash = i_Steps.AddChild("Hose").Add<CleanTheWindowPartWash>();
    wash.m_CleanTheWindowDirt = i_Mud;
    wash.m_InputYOffset = k_InputYOffset;
    wash.m_BrushData.Brush = paintBrush();

    SceneObject& nozzle = i_Pane.AddChild("Nozzle", k_Nozzle);
    auto& gun = nozzle.Add<CleanTheWindowWashGun>();
    gun.m_Root = nozzle.AddChild("Look");
    nozzleBody().Build(*gun.m_Root, "Body");
    // Placed inside the look, unlike the soap gun's foam, so it is shown and hidden together with
    // the nozzle.
    gun.m_Particles = AddParticles(*gun.m_Root, "Mist", {0, 0, 0.08f}, eParticleShape::Drop,
                                   {.Loops = true,
                                    .Rate = 30,
                                    .ConeAngle = 12,
                                    .Lifetime = {0.2f, 0.35f},
                                    .Speed = {2, 3},
                                    .Size = {0.03f, 0.06f},
                                    .StartColor = Shade(k_Water, 1.3f).WithAlpha(0.8f),
                                    .Stretch = 0.03f});

    // The stream: drops strung from the nozzle, the last of which splashes on the glass.
    SceneObject& stream = gun.m_Root->AddChild("Water", {0, 0, 0.08f});
    auto& water = stream.Add<CleanTheWindowWater>();
    const Model drop;
    drop.Egg({}, {0.05f, 0.05f, 0.2f}, Shade(k_Water, 1.25f).WithAlpha(0.75f)).Sides(10);
    // All the drops are built at the stream's origin; the water component holds them in order,
    // from first to last.
    for (int i = 0; i < 16; ++i) water.m_Bones.emplace_back(drop.Build(stream, "Bone"));
    // Has to follow the loop, as it needs a last drop. Being that drop's child, the splash goes
    // wherever the end of the stream goes.
    water.m_AttackData.AttackParticles = AddSplash(*water.m_Bones.back(), {}, Shade(k_Water, 1.2f));
    water.m_AttackData.AttackParticles->Object().SetLocalScale(Vec3(0.5f));
    gun.m_CleanTheWindowWater = water;
    wash.m_Gun = gun;
    return wash;
}

CleanTheWindowRemoveSoap& addWiping(SceneObject& i_Steps, CleanTheWindowDirt& i_Film, SoapGrid& i_Grid) {
    auto& wipe = i_Steps.AddChild("Squeegee").Add<CleanTheWindowRemoveSoap>();
    wipe.m_SoapGrid = i_Grid;
    // The same film that the soap step was given, so both steps work on one layer and not on
    // copies.
    wipe.m_CleanTheWindowDirt = i_Film;
    wipe.m_AttackData.InputYOffset = k_InputYOffset;
    auto& squeegee = addTool<RemoveSoapGun>(i_Film.Object(), "Squeegee", {0, -0.55f, k_SqueegeeDepth}, squeegeeBody());
    // A little narrower than the drawn blade, which is 0.32 wide; change the two together.
    squeegee.AttackSize = {0.3f, 0.12f};
    squeegee.m_Border = {0.42f, 0.7f};
    wipe.m_Gun = squeegee;
    return wipe;
}

CleanTheWindowPartVicotryAnimation& addShine(SceneObject& i_Steps, SceneObject& i_Pane) {
    auto& shine = i_Steps.AddChild("Shine").Add<CleanTheWindowPartVicotryAnimation>();
    const Model glint;
    // The third number is the streak's length, not a depth: all three lie at -0.02, just before
    // the mud layer at -0.012.
    for (const Vec3& streak : {Vec3(-0.15f, 0.25f, 0.5f), Vec3(0.05f, 0.05f, 0.8f), Vec3(0.22f, -0.3f, 0.4f)})
        glint.Panel({streak.x, streak.y, -0.02f}, {0.06f, streak.z}, k_White.WithAlpha(0.55f)).Turn({0, 0, -35}).Glow();
    shine.m_Blink = glint.Build(i_Pane, "Blink");
    shine.m_Particles = AddSparkleBurst(i_Pane, {0, 0, -0.1f}, k_White);
    shine.m_DelayToCompletedV1 = 0.6f;
    return shine;
}

// Serves both the grid's template and the ready-made stock, so bubbles from either source are
// alike.
SoapBubble& buildBubble(SceneObject& i_Root) {
    auto& bubble = i_Root.Add<SoapBubble>();
    bubble.m_Root = i_Root.AddChild("Look");
    AddWorldIcon(*bubble.m_Root, "🫧", {}, 0.13f);
    SceneObject& pop = i_Root.AddChild("Pop");
    AddParticles(pop, "Burst", {0, 0, -0.02f}, eParticleShape::Bubble,
                 {.PlaysOnEnable = true,
                  .Bursts = {{0, 5}},
                  .ConeAngle = 180,
                  .Lifetime = {0.2f, 0.35f},
                  .Speed = {0.3f, 0.6f},
                  .Size = {0.03f, 0.06f},
                  .StartColor = k_Foam,
                  .Gravity = 1.5f});
    // The burst plays on being enabled, so it is switched off here, and switching it on is what
    // makes the bubble pop. It is a sibling of the look, so it can still be seen once the look is
    // hidden.
    pop.SetActive(false);
    bubble.m_ExplosionParticles = pop;
    return bubble;
}

} // namespace

CleanTheWindow& AddDirtyWindow(SceneObject& i_Parent, Vec3 i_Pane, Vec3 i_Spot, float i_SpotYaw) {
    SceneObject& pane = i_Parent.AddChild("DirtyPane", i_Pane);
    CleanTheWindowDirt& film = addLayer(pane, "Film", k_FilmDepth, paintFilm());
    CleanTheWindowDirt& mud = addLayer(pane, "Mud", k_MudDepth, paintMud());
    auto& grid = film.Object().AddChild("Soap", {0, 0, k_BubblesDepth}).Add<SoapGrid>();
    grid.m_BublePrefab = Template<SoapBubble>("Bubble", buildBubble);
    // A bubble for every cell, made now rather than nine at a time in play. They wait beside the grid, whose start
    // would destroy them.
    SceneObject& stock = pane.AddChild("BubbleStock");
    for (int i = 0; i < k_Cells; ++i) {
        SceneObject& bubble = stock.AddChild("Bubble");
        buildBubble(bubble);
        bubble.SetActive(false);
    }
    // Called after the loop, when the stock holds all 150 bubbles.
    grid.initBuff(stock);

    auto& window = i_Parent.AddChild("Window").Add<CleanTheWindow>();
    SceneObject& steps = window.Object().AddChild("Steps");
    std::vector<Ref<CleanTheWindowPartBase>>& parts = window.m_CleanPartsData.Parts;
    // The soap and the wipe get the same film and grid, so the squeegee meets the bubbles that the
    // soap step left. The order in the braces is the order of play.
    parts = {addSoaping(steps, film, grid), addHosing(steps, pane, mud), addWiping(steps, film, grid),
             addShine(steps, pane)};
    // Every step starts switched off, so that none works before its turn.
    for (const Ref<CleanTheWindowPartBase>& part : parts) part->Object().SetActive(false);
    window.m_PlayerPosition = AddPoint(i_Parent, "WashingSpot", i_Spot, i_SpotYaw);
    window.m_CamerasData.MiniGame = AddCameraPose(
        i_Parent, "AtWindow", {.At = i_Pane + Vec3(0, -0.1f, 0), .Pitch = 4, .Distance = 2.6f, .Time = 1});
    window.m_DelayToCompletedV1 = 0.3f;
    return window;
}

} // namespace Cellblock
