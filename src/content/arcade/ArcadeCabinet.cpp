/*
 * Builds the arcade cabinet and wires it to its machine. The model helpers shape the fixed case,
 * while AddArcadeCabinet makes the live parts (buttons, stage, display and camera) and stores them
 * in the machine's fields. The case and the live parts are placed separately, so they fit only
 * while their positions agree.
 */
#include "content/arcade/ArcadeCabinet.h"

#include "content/arcade/ArcadeDisplay.h"
#include "content/arcade/ArcadeFighters.h"
#include "content/arcade/ArcadeSprites.h"
#include "content/arcade/ArcadeStage.h"
#include "content/kit/Model.h"
#include "content/kit/Transitions.h"
#include "content/kit/WorldWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "hub/arcade/ArcadeMachineEnemySpawner.h"
#include "hub/arcade/ArcadeMachineHitEffect.h"
#include "hub/arcade/ArcadeMachineHitText.h"
#include "hub/arcade/ArcadeMachineMainScreen.h"
#include "hub/arcade/ArcadeMachinePlayerController.h"
#include "hub/arcade/ArcadeMachineRoot.h"
#include "minigame/cameras/CameraKeepers.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr Color k_Case = Color::Hex(0x6a45c2), k_CaseDark = Color::Hex(0x3a2a75);
constexpr Vec3 k_Display{0, 1.48f, -0.2f};
// These place both the modelled deck and the live object that holds the buttons, so the two move
// together.
constexpr Vec3 k_Deck{0, 0.8f, -0.34f}, k_DeckAngles{-38, 0, 0};
// Low enough that the marquee shows below the day and the coins along the top of the screen.
constexpr Shot k_View{.At = {0, 1.52f, k_Display.z}, .Pitch = 3, .Distance = 1.8f, .Time = 0.5f};

void addSides(const Model& i_Case) {
    // (towards the front, up)
    const std::vector<Vec2> profile{{-0.45f, 0},    {0.36f, 0},     {0.36f, 0.56f}, {0.5f, 0.66f},  {0.48f, 0.76f},
                                    {0.26f, 0.97f}, {0.26f, 1.98f}, {0.36f, 2.04f}, {0.36f, 2.32f}, {-0.45f, 2.32f}};
    for (const float side : {-1.f, 1.f}) {
        // The yaw turns the outline's x towards the cabinet's front, so a point at 0.5 ends up at
        // z = -0.5. Each panel is 0.05 m thick around 0.525, which makes the cabinet 1.1 m wide.
        const Model panel = i_Case.At({0.525f * side, 0, 0}, 90);
        panel.Cutout({}, profile, 0.05f, k_Case).Glow(0.25f);
        std::vector<Vec3> edge;
        // Starts at the second point, so the trim runs up the front and back along the top,
        // leaving the bottom and rear edges bare.
        for (size_t i = 1; i < profile.size(); ++i) edge.emplace_back(profile[i], 0);
        panel.Pipe(edge, 0.028f, k_Reward).Glow(0.5f);
        // The sign of the side puts the bolt on the outer face of either panel. It spans 0.025 to
        // 0.031 m from the panel's middle, so it starts right at the surface.
        panel
            .Cutout({-0.08f, 1.25f, 0.028f * side},
                    {{0.02f, 0.7f},
                     {0.22f, 0.7f},
                     {0.05f, 0.15f},
                     {0.24f, 0.15f},
                     {-0.18f, -0.8f},
                     {-0.04f, -0.1f},
                     {-0.22f, -0.1f}},
                    0.006f, k_Pink)
            .Glow(0.5f);
    }
}

void addMarquee(const Model& i_Case) {
    i_Case.Box({0, 2.17f, 0.06f}, {1.02f, 0.28f, 0.76f}, k_CaseDark).Glow(0.2f);
    // The box's front is at z = 0.06 - 0.38 = -0.32, so the sign floats 5 mm ahead of it, and the
    // text and icons 5 mm further. In one plane they would flicker.
    const Model sign = i_Case.At({0, 2.17f, -0.325f});
    sign.Panel({}, {0.96f, 0.22f}, k_Reward).FadeDown(k_Prisoner).Glow();
    sign.Text("ARCADE", {0, -0.005f, -0.005f}, 0.115f, k_CaseDark);
    for (const float x : {-0.37f, 0.37f}) sign.Icon("🥊", {x, 0, -0.005f}, 0.13f);
    // Seven stripes from x = -0.36 to 0.36, 4 mm above the top of the box at 2.31.
    for (int i = -3; i <= 3; ++i) i_Case.Patch({0.12f * float(i), 2.314f, 0.1f}, {0.05f, 0.4f}, k_Ink);
}

void addCoinDoor(const Model& i_Case) {
    const Model door = i_Case.At({0, 0.33f, -0.33f});
    door.Box({}, {0.46f, 0.42f, 0.04f}, k_SteelDark).Glow(0.2f);
    for (const float x : {-0.1f, 0.1f}) {
        door.Box({x, 0.08f, -0.02f}, {0.11f, 0.14f, 0.03f}, k_Prisoner).Glow(0.8f);
        // 4 mm ahead of the lit box, whose front is at -0.02 - 0.015 = -0.035.
        door.Panel({x, 0.08f, -0.039f}, {0.016f, 0.09f}, k_Ink);
        door.Box({x, -0.1f, -0.02f}, {0.11f, 0.08f, 0.02f}, k_Chrome);
    }
}

void modelCase(Model i_Case) {
    i_Case.Block({0, 1.15f, 0}, {1.1f, 2.3f, 0.9f});
    i_Case.Box({0, 0.36f, 0.06f}, {1.02f, 0.72f, 0.76f}, k_Case).Glow(0.2f);
    // Its front is at z = -0.18, 2 cm behind k_Display, so it backs the screen without covering
    // it.
    i_Case.Box({0, 1.38f, 0.13f}, {1.02f, 1.34f, 0.62f}, k_Ink).Round(0);
    const Model deck = i_Case.At(k_Deck, k_DeckAngles);
    // Sunk by half its thickness, so that the deck's surface is at y = 0 for all that is placed on
    // it.
    deck.Box({0, -0.04f, 0}, {1.02f, 0.08f, 0.38f}, k_CaseDark).Glow(0.4f);
    for (const float side : {-1.f, 1.f}) {
        // A ring around each button: its 0.26 must match the buttons' x in AddArcadeCabinet, and
        // its radius must exceed the cap's 0.11.
        deck.Cylinder({0.26f * side, 0.005f, 0}, 0.135f, 0.025f, k_Chrome).Glow(0.4f).Sides(28);
        // An arrowhead pointing outwards, drawn upright and then turned by 90 degrees to lie on
        // the deck.
        deck.Cutout({0, 0.003f, 0}, {{0.025f * side, 0.055f}, {0.025f * side, -0.055f}, {0.1f * side, 0}}, 0.004f,
                    k_Reward)
            .Turn({90, 0, 0})
            .Glow();
    }
    addSides(i_Case);
    addMarquee(i_Case);
    addCoinDoor(i_Case);
}

Animator& addDeckButton(SceneObject& i_Deck, std::string i_Name, float i_X, Color i_Color) {
    // The socket stays where it is and only its child moves, so the clip can use offsets from zero
    // wherever the button sits.
    SceneObject& socket = i_Deck.AddChild(std::move(i_Name), {i_X, 0, 0});
    const Model cap = Model().Shadowless();
    cap.Cylinder({0, 0.035f, 0}, 0.11f, 0.07f, i_Color).Round(0.03f).Glow(0.45f).Sides(28);
    // The press clip finds the cap by this name, so the two must change together.
    cap.Build(socket, "Cap");

    AnimatorGraph graph;
    graph.Base().State("Up");
    // The first key is already down, so the button answers at once; it holds until 0.08 s and
    // springs back by 0.2 s. The cap's top sinks from 0.07 to 0.025 m, still above the ring's top
    // at 0.0175.
    graph.Base().OneShot("Press",
                         AnimationClip(0.2f).Position(
                             "Cap", {{0, {0, -0.045f, 0}}, {0.08f, {0, -0.045f, 0}}, {0.2f, {}, eEase::OutBack}}),
                         0.02f);
    auto& animator = socket.Add<Animator>();
    animator.SetGraph(std::move(graph));
    return animator;
}

void buildHitText(SceneObject& io_Root) {
    auto& text = io_Root.Add<ArcadeMachineHitText>();
    text.m_SpriteRenderer = AddWorldIcon(io_Root, "", {0, 0, -0.7f}, 1.6f);
    text.m_Sprites = ArcadeSprites::HitWords();
    // Taken one after another, the fade in, the wait and the fade out last 0.03 + 0.25 + 0.12 =
    // 0.4 s, so the 0.15 s pop below ends well before the text fades.
    text.m_AnimationData = {.Position = 1.25f, .TimeFade1 = 0.03f, .DelayToFade0 = 0.25f, .TimeFade0 = 0.12f};
    AddClip(io_Root, AnimationClip(0.15f).Scale("Icon", {{0, Vec3(0.4f)}, {0.15f, Vec3(1), eEase::OutBack}}));
}

} // namespace

Shot ArcadeCabinet::Approach(Vec3 i_Cabinet) {
    // Aims beside the point that the cabinet's camera looks at, 0.2 m towards the side where the
    // player stands, and from 3.4 m instead of 1.8, which leaves that camera room to close in.
    return {.At = i_Cabinet + k_View.At - Vec3(0.2f, 0, 0), .Pitch = 14, .Yaw = 4, .Distance = 3.4f, .Time = 0.7f};
}

ArcadeCabinet AddArcadeCabinet(SceneObject& i_Parent, Vec3 i_Position) {
    SceneObject& root = i_Parent.AddChild("ArcadeCabinet", i_Position);
    // Ahead of the display, so that the tap which starts a game is not also its first strike.
    auto& machine = root.Add<ArcadeMachineRoot>();
    root.Add<CameraEnableZero>();

    SceneObject& body = AddProp(root, "Case", modelCase);
    SceneObject& deck = root.AddChild("Deck", k_Deck, k_DeckAngles);
    // Left comes before right, and each x is that of a ring on the modelled deck.
    machine.m_ButtonsData = {addDeckButton(deck, "Left", -0.26f, k_Danger),
                             addDeckButton(deck, "Right", 0.26f, k_Water)};

    // Built before the player, the enemies and the display, which all take it.
    SceneObject& stage = AddArcadeStage(root);
    machine.m_PlayerController = AddArcadePlayer(stage);
    machine.m_ArcadeMachineEnemySpawner = AddArcadeEnemies(stage);
    // Hands over a name and a builder, not an object: no hit text is built here.
    machine.m_PrefabsData.HitText = {"HitText", buildHitText};
    machine.m_DelayToSpawnEnemy = 2.5f; // long enough to read the hint
    machine.m_GameOverData.TimeScore = 4; // long enough to read the score and the best one
    machine.m_HapticsData.EnemyHit.HapticType = eHaptic::HeavyImpact;

    const ArcadeDisplay display = AddArcadeDisplay(root, k_Display, stage);
    machine.m_ArcadeMachineMainScreen = display.Screen;
    machine.m_ArcadeMachineHitEffect = display.HitEffect;
    machine.m_Camera = AddVirtualCamera(root, "ArcadeCamera", k_View).Object();
    // Starts switched off, so that adding a cabinet does not take over the view.
    machine.m_Camera->SetActive(false);
    // The result holds references into the scene, so it must not be used after the cabinet is
    // destroyed.
    return {machine, body};
}

} // namespace Cellblock
