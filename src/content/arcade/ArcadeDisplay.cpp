/*
 * Builds the cabinet's screen as four panels on the same spot (a notice, a menu, the fight and the
 * result), all hidden at first, with a pane of glass over them. Each build function fills its
 * panel and stores the root, buttons and numbers in the matching data block of the screen
 * component, which is how later code reaches them. The fight and the result share one render
 * texture, and each carries a camera that films the stage into it. The viewer looks along +z, so a
 * smaller z is nearer to him.
 */
#include "content/arcade/ArcadeDisplay.h"

#include "content/arcade/ArcadeSprites.h"
#include "content/arcade/ArcadeStage.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Transitions.h"
#include "content/kit/WidgetSprites.h"
#include "content/kit/WorldWidgets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "hub/arcade/ArcadeCost.h"
#include "hub/arcade/ArcadeMachineButton.h"
#include "hub/arcade/ArcadeMachineHealthIcon.h"
#include "hub/arcade/ArcadeMachineHitEffect.h"
#include "hub/arcade/ArcadeMachineMainScreen.h"
#include "hub/arcade/ArcadeMachinePlayerController.h"
#include "hub/arcade/ArcadeScreenAnimation.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {
namespace {

using namespace Palette;
using Screen = ArcadeMachineMainScreen;

constexpr Vec2 k_Size = ArcadeDisplay::k_Size;
// Nearly the shape of the pane (480 / 520 = 0.923 against 0.94 / 1.02 = 0.922), so the filmed
// stage is not visibly stretched. Change the two together.
constexpr IVec2 k_Resolution{480, 520};
constexpr float k_Behind = 0.006f; ///< metres from the widgets back to a panel's picture
// The hit flash takes 3 and the glass 4, so the scan lines cover a flash too, while the wash at -1
// dims the fight but not the text over it.
constexpr int k_BelowWidgets = -1, k_AboveWidgets = 3; // sorting orders

MeshRenderer& addPane(SceneObject& i_Parent, std::string i_Name, float i_Depth, std::shared_ptr<Material> i_Material) {
    MeshRenderer& pane = AddMesh(i_Parent.AddChild(std::move(i_Name), {0, 0, i_Depth}),
                                 MeshBuilder().Quad(k_Size).Build(), std::move(i_Material));
    pane.m_CastsShadows = false;
    return pane;
}

// The panel is switched off before its contents are added, so nothing in it shows until its root
// is made active.
SceneObject& addPanel(SceneObject& i_Display, std::string i_Name) {
    SceneObject& panel = i_Display.AddChild(std::move(i_Name));
    panel.SetActive(false);
    return panel;
}

/// A panel over a burst of rays.
SceneObject& addTitlePanel(SceneObject& i_Display, std::string i_Name, Color i_Color) {
    SceneObject& panel = addPanel(i_Display, std::move(i_Name));
    const Model art = Model().Shadowless();
    const Vec2 half = k_Size / 2.f, hub(0, 0.2f);
    // Clockwise as the viewer sees them from the top right, so side 0 is the right edge, run from
    // top to bottom.
    const std::array<Vec2, 4> corners{half, Vec2(half.x, -half.y), -half, Vec2(-half.x, half.y)};
    // The backdrop lies 0.003 behind the rays, so that the two do not fight for the same depth.
    art.Panel({0, 0, k_Behind + 0.003f}, k_Size, Shade(i_Color, 0.8f)).Glow();
    // Each side gives three wedges that meet at the hub, each a sixth of the side wide and
    // followed by a gap of the same width, twelve in all. On the right edge, along = 1/3 makes the
    // wedge from y = 0.17 down to y = 0.
    for (size_t side = 0; side < corners.size(); ++side)
        for (const float along : {0.f, 1 / 3.f, 2 / 3.f}) {
            const auto onEdge = [&](float i_Share) {
                return glm::mix(corners[side], corners[(side + 1) % 4], i_Share);
            };
            art.Cutout({0, 0, k_Behind}, {hub, onEdge(along), onEdge(along + 1 / 6.f)}, 0.001f, i_Color).Glow();
        }
    art.Build(panel, "Rays");
    return panel;
}

/// A panel over the fight.
SceneObject& addStagePanel(SceneObject& i_Display, std::string i_Name, const SceneObject& i_Stage,
                           std::shared_ptr<Texture> i_Picture) {
    SceneObject& panel = addPanel(i_Display, std::move(i_Name));
    // Unlit and white, so the film keeps its own colours whatever the light around the cabinet.
    const std::shared_ptr<Material> picture = Material::Unlit(k_White, eBlend::Opaque);
    picture->SetMainTexture(i_Picture);
    addPane(panel, "Picture", k_Behind, picture);
    // The camera hangs on the panel and so films only while that panel is active. The pointer is
    // moved away here, which is why the material takes its copy first.
    AddArcadeStageCamera(panel, i_Stage, std::move(i_Picture));
    return panel;
}

SpriteRenderer& addWash(SceneObject& i_Parent, Color i_Color, int i_Order) {
    SpriteRenderer& wash = AddWorldPlate(i_Parent, {}, k_Size, i_Color, 0.005f);
    wash.SetSortingOrder(i_Order);
    return wash;
}

// The caption is created with the raw pattern, such as "LIVES {0}". The FormattedText on the same
// object is what callers keep for writing the number.
FormattedText& addNumber(SceneObject& i_Parent, std::string i_Pattern, Vec2 i_At, float i_FontSize,
                         Color i_Color = k_White) {
    return AddWorldCaption(i_Parent, std::move(i_Pattern), {i_At, 0}, i_FontSize, i_Color)
        .Object()
        .Add<FormattedText>();
}

void addPulse(SceneObject& io_Object, float i_Swell, float i_Period) {
    auto& wobble = io_Object.Add<Wobble>();
    wobble.m_Swell = i_Swell;
    wobble.m_Period = i_Period;
}

ArcadeMachineButton& addButton(SceneObject& i_Panel, std::string i_Name, Vec2 i_At, Vec2 i_Size, Color i_Color) {
    SceneObject& object = i_Panel.AddChild(std::move(i_Name), {i_At, 0});
    SpriteRenderer& face = AddWorldPlate(object, {}, i_Size, k_White);
    face.SetSprite(PillSprite(i_Color));
    // Scales the sprite so that its 160 units span the button's height, whatever that is: a height
    // of 0.19 gives about 842 units per metre, and a width of 0.72 then spans about 606.
    face.m_UnitsPerMetre = 160 / i_Size.y;

    auto& button = object.Add<ArcadeMachineButton>();
    // The touch box is 0.02 larger than the face both ways, which forgives a tap just off the
    // edge. As a trigger it is sensed but pushes nothing away.
    button.Collider = object.Add<BoxCollider>(Vec3(i_Size + 0.02f, 0.02f)).SetTrigger();
    return button;
}

ArcadeMachineButton& addExitButton(SceneObject& i_Panel) {
    ArcadeMachineButton& exit = addButton(i_Panel, "ArcadeExit", {0, -0.39f}, {0.42f, 0.14f}, k_Danger);
    AddWorldCaption(exit.Object(), "EXIT", {0, 0.008f, 0}, 0.07f);
    return exit;
}

// Both play buttons land on this one spot, so the menu can show only one of them at a time without
// overlap.
ArcadeMachineButton& addPlayButton(SceneObject& i_Panel, std::string i_Name, Color i_Color) {
    ArcadeMachineButton& play = addButton(i_Panel, std::move(i_Name), {0, -0.18f}, {0.72f, 0.19f}, i_Color);
    addPulse(play.Object(), 0.03f, 0.9f);
    return play;
}

void addLogo(SceneObject& i_Panel) {
    SceneObject& logo = i_Panel.AddChild("Logo", {0, 0.22f, 0}, {0, 0, 5});
    SpriteRenderer& burst = AddWorldPlate(logo, {}, {0.8f, 0.52f}, k_White);
    burst.SetSprite(ArcadeSprites::Burst());
    // The plate is slightly wider in shape than the sprite (1.54 against 1.52), and this lets the
    // burst fill it completely.
    burst.m_PreserveAspect = false;
    AddWorldCaption(logo, "YARD", {0, 0.07f, 0}, 0.13f);
    AddWorldCaption(logo, "BRAWL", {0, -0.055f, 0}, 0.145f, k_Prisoner);
    // The sign mirrors place, tilt and vertical bob, so the gloves face each other and move in
    // opposite directions.
    for (const float side : {-1.f, 1.f}) {
        SceneObject& glove = AddWorldIcon(logo, "🥊", {0.335f * side, -0.15f, 0}, 0.19f).Object();
        glove.SetLocalEuler({0, 0, -25 * side});
        auto& jab = glove.Add<Wobble>();
        jab.m_Bob = {0.008f, 0.018f * side, 0};
        jab.m_Period = 0.6f;
    }
}

void buildNotice(Screen::ScreenReachDay5Data& o_Data, SceneObject& i_Display) {
    SceneObject& panel = addTitlePanel(i_Display, "ArcadeNotice", k_Guard);
    addPulse(AddWorldIcon(panel, "🔒", {0, 0.24f, 0}, 0.3f).Object(), 0.05f, 1.4f);
    AddWorldCaption(panel, "OPENS ON", {0, -0.02f, 0}, 0.1f);
    // The day is read once, while the panel is built, so the settings must be loaded by then and a
    // later change does not reach this caption.
    AddWorldCaption(panel, Format("DAY {0}", GameConfig::Instance().Settings.ArcadeMachine.Day), {0, -0.17f, 0}, 0.17f,
                    k_Reward);
    o_Data.Root = panel;
    o_Data.Exit = addExitButton(panel);
}

void buildMenu(Screen::ScreenMainMenuData& o_Data, SceneObject& i_Display) {
    SceneObject& panel = addTitlePanel(i_Display, "ArcadeMenu", k_Purple);
    addLogo(panel);
    o_Data.Root = panel;
    o_Data.Exit = addExitButton(panel);

    o_Data.PlayCoin = addPlayButton(panel, "ArcadePlayCoins", k_Go);
    SceneObject& coins = o_Data.PlayCoin->Object();
    AddWorldCaption(coins, "PLAY", {-0.14f, 0.01f, 0}, 0.1f);
    AddWorldIcon(coins, "coin", {0.08f, 0.012f, 0}, 0.1f);
    FormattedText& cost = addNumber(coins, "{0}", {0.21f, 0.01f}, 0.095f);
    // The price is not written here: ArcadeCost is handed the text that it works on.
    cost.Object().Add<ArcadeCost>().m_FormattedText = cost;

    o_Data.PlayRV = addPlayButton(panel, "ArcadePlayVideo", k_Reward);
    AddWorldIcon(o_Data.PlayRV->Object(), "video", {-0.15f, 0.012f, 0}, 0.125f);
    AddWorldCaption(o_Data.PlayRV->Object(), "PLAY", {0.075f, 0.01f, 0}, 0.1f);
}

/// Two hands tap in turn under one line, for the first seconds of a game.
void addHint(SceneObject& i_Panel) {
    SceneObject& holder = i_Panel.AddChild("HintHolder");
    SceneObject& hint = holder.AddChild("Hint", {0, -0.4f, 0});
    AddWorldPlate(hint, {}, {0.6f, 0.1f}, k_Ink.WithAlpha(0.75f), 0.05f);
    AddWorldText(hint, "Tap left or right to hit", {}, 0.052f, k_White);
    // Opposite signs in bob and swell put the hands half a beat apart: while one rises, the other
    // sinks.
    for (const float side : {-1.f, 1.f}) {
        auto& tap = AddWorldIcon(hint, "hand", {0.38f * side, 0.02f, 0}, 0.16f).Object().Add<Wobble>();
        tap.m_Bob = {0, 0.018f * side, 0};
        tap.m_Swell = -0.12f * side;
        tap.m_Period = 0.7f;
    }
    // The clip sits on the holder because it switches off the child "Hint" after 6 seconds. On the
    // hint itself it would switch off its own object.
    AddClip(holder, AnimationClip(6).Active("Hint", {{0, true}, {6, false}}));
}

void buildGameplay(Screen::ScreenGameplayData& o_Data, SceneObject& i_Panel) {
    o_Data.Root = i_Panel;
    o_Data.Score = addNumber(i_Panel, "{0}", {0.05f, 0.41f}, 0.14f);
    o_Data.Heart = addNumber(i_Panel, "LIVES {0}", {-0.305f, 0.345f}, 0.045f);
    // Icons are stored from left to right, so entry 0 is the heart at x = -0.4, entry 1 the one at
    // -0.3, and so on.
    for (int i = 0; i < ArcadeMachinePlayerController::k_FullHealth; ++i) {
        // Asked for before the icon is made, since the icon is given only the sprite's name.
        const Sprite full = ArcadeSprites::Heart(true);
        SpriteRenderer& icon = AddWorldIcon(i_Panel, full.Name(), {-0.4f + 0.1f * float(i), 0.435f, 0}, 0.105f);
        auto& heart = icon.Object().Add<ArcadeMachineHealthIcon>();
        heart.m_SpriteRenderer = icon;
        heart.m_ActiveIcon = full;
        heart.m_NotActiveIcon = ArcadeSprites::Heart(false);
        o_Data.HealthIcons.emplace_back(heart);
    }
    o_Data.Exit = addButton(i_Panel, "ArcadeExit", {0.38f, 0.42f}, {0.135f, 0.125f}, k_Danger);
    AddWorldIcon(o_Data.Exit->Object(), "cross", {0, 0.007f, 0}, 0.065f);
    addHint(i_Panel);
}

// Needs io_Data.Root to be set already. Each call appends one entry to both number lists, so the
// order of the calls fixes their indices: 0 for the plain result, 1 for the record. Both results
// fill the same area and are meant to be shown one at a time.
SceneObject& addResult(Screen::ScreenGameOverData& io_Data, std::string i_Title, Color i_Color, const char* i_Icon) {
    SceneObject& result = io_Data.Root->AddChild(i_Title);
    addPulse(AddWorldIcon(result, i_Icon, {0, 0.34f, 0}, 0.2f).Object(), 0.07f, 0.7f);
    AddWorldCaption(result, std::move(i_Title), {0, 0.14f, 0}, 0.115f, i_Color);
    io_Data.Score.emplace_back(addNumber(result, "{0}", {0, -0.09f}, 0.28f));
    io_Data.Hightscore.emplace_back(addNumber(result, "BEST {0}", {0, -0.33f}, 0.09f, k_Reward));
    return result;
}

void buildGameOver(Screen::ScreenGameOverData& o_Data, SceneObject& i_Panel) {
    addWash(i_Panel, k_Ink.WithAlpha(0.65f), k_BelowWidgets);
    o_Data.Root = i_Panel;
    o_Data.SimpleRoot = addResult(o_Data, "GAME OVER", k_Pink, "🤕");
    o_Data.HightscoreRoot = addResult(o_Data, "NEW RECORD!", k_Go, "🏆");
}

/// Scan lines and snow over everything.
void addGlass(SceneObject& i_Display) {
    RandomGenerator snow;
    const auto speck = [&](Vec2) { return Shade(k_White, snow.Value()); };
    // The texture is two texels high, one opaque and one faint. Repeated 100 times up the pane, it
    // gives line pairs about 0.01 metres high, and the mipmaps blend them from afar instead of
    // letting them flicker.
    const auto line = [](Vec2 i_At) { return k_White.WithAlpha(i_At.y < 0.5f ? 1 : 0.2f); };
    const std::shared_ptr<Material> glass = Material::Unlit(Color(0.55f, 0.55f, 0.7f, 0.13f));
    glass->SetMainTexture(Texture::Paint(1, 2, line, {.Repeats = true, .HasMipmaps = true}));
    glass->SetTextureScale(Material::k_MainTex, {1, 100});
    glass->SetTexture(Material::k_NoiseTex, Texture::Paint(64, 64, speck, {.Repeats = true}));
    glass->SetTextureScale(Material::k_NoiseTex, {2, 3});

    MeshRenderer& pane = addPane(i_Display, "Glass", -0.002f, glass);
    pane.m_SortingOrder = k_AboveWidgets + 1;
    auto& noise = pane.Object().Add<ArcadeScreenAnimation>();
    noise.m_MeshRenderer = pane;
    noise.m_DelayToNext = 0.05f;
}

} // namespace

ArcadeDisplay AddArcadeDisplay(SceneObject& i_Cabinet, Vec3 i_Centre, const SceneObject& i_Stage) {
    SceneObject& display = i_Cabinet.AddChild("Display", i_Centre);
    // One texture serves both stage panels, so the result is laid over the same view of the stage
    // as the fight.
    const std::shared_ptr<Texture> picture = Texture::RenderTarget(k_Resolution.x, k_Resolution.y);

    auto& screen = display.Add<Screen>();
    buildNotice(screen.m_ScreenReachDay5, display);
    buildMenu(screen.m_ScreenMainMenuData, display);
    buildGameplay(screen.m_ScreenGameplay, addStagePanel(display, "ArcadeGameplay", i_Stage, picture));
    buildGameOver(screen.m_ScreenGameOverData, addStagePanel(display, "ArcadeGameOver", i_Stage, picture));
    addGlass(display);

    // The effect lives on the display, which stays active, but its wash hangs on the gameplay
    // panel and is hidden along with it. That root is set by buildGameplay, so this must come
    // after it.
    auto& flash = display.Add<ArcadeMachineHitEffect>();
    flash.m_SpriteRenderer = addWash(*screen.m_ScreenGameplay.Root, k_White.WithAlpha(0.75f), k_AboveWidgets);
    return {screen, flash};
}

} // namespace Cellblock
