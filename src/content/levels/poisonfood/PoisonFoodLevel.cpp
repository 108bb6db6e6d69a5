/*
 * Builds the canteen, the kitchen, the serving player and the prisoners, and joins them to the
 * Day04PoisonFood level and its PoisonTheFood part. The part is created first, and the helpers
 * then each fill their own section of its data: counter, line and cut scene. Big Tony is built
 * twice, once in the line and once at his table, in the same outfit both times. The level
 * component gets the player, the marker, the camera that follows and the delays.
 */
#include "content/levels/poisonfood/PoisonFoodLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/poisonfood/CanteenClips.h"
#include "content/levels/poisonfood/CounterItems.h"
#include "content/sets/Canteen.h"
#include "content/sets/Kitchen.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Layers.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/poisonfood/Day04PoisonFood.h"
#include "minigames/chores/poisonfood/PoisonTheFood.h"
#include "minigames/chores/poisonfood/PoisonTheFoodCharacter.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"

namespace Cellblock {
namespace {

using namespace Palette;

// k_Tony counts from zero. It picks who wears the rival's outfit and is also handed over as
// EnemyIndex, so it must stay below k_LineLength.
constexpr int k_LineLength = 4, k_Tony = 2; ///< Big Tony is third in line
constexpr Vec3 k_Start{1.8f, 0, -4.2f}; ///< in the kitchen
constexpr Vec3 k_Marker{-0.3f, 0, -2.4f};
constexpr int k_IconOrder = 20; ///< a sorting order above the bubble's own
constexpr float k_BubbleHeight = 2.05f; ///< metres from the floor to the bubble's tail

/// The bubble over his head, with a dish and a bottle in it, or a dish alone, and a red cross for a wrong serve.
PoisonTheFoodCharacter::SpeechData addBubble(SceneObject& i_Prisoner) {
    // The holder keeps the component that shows the bubble, and the bubble itself hangs below it
    // as that component's root.
    SceneObject& holder = i_Prisoner.AddChild("Order", {0, k_BubbleHeight, 0});
    auto& show = holder.Add<SimpleShowHIdeObject>();
    const SpeechBubble bubble = AddSpeechBubble(holder, {}, "", {0.95f, 0.55f});
    show.m_Root = bubble.Root;
    show.m_Time = 0.25f;
    // Puts an icon slightly in front of the bubble and above it in sorting order, so the bubble's
    // own picture can't cover it.
    const auto icon = [](SceneObject& i_Layout, float i_X, float i_Side) {
        SpriteRenderer& renderer = AddWorldIcon(i_Layout, "", {i_X, 0, -0.01f}, i_Side);
        renderer.SetSortingOrder(k_IconOrder);
        return Ref<SpriteRenderer>(renderer);
    };
    // Both layouts are built here, one for a dish with a bottle and one for a dish alone, and both
    // are handed over so that the rules can choose between them.
    SceneObject& two = bubble.Content.AddChild("FoodAndSauce");
    SceneObject& one = bubble.Content.AddChild("Food");
    SpriteRenderer& plus = AddWorldIcon(two, "➕", {0.02f, 0, -0.01f}, 0.14f);
    plus.SetSortingOrder(k_IconOrder);
    SceneObject& error = bubble.Content.AddChild("Error");
    // One step further forward and one higher in order than the icons, so the cross covers them.
    AddWorldIcon(error, "❌", {0, 0, -0.02f}, 0.5f).SetSortingOrder(k_IconOrder + 1);
    // There are two food icons, one in each layout, but a single sauce icon, because the layout
    // for a dish alone has no room for a bottle.
    return {.Root = show,
            .m_FoodIcons = {icon(two, -0.24f, 0.36f), icon(one, 0, 0.42f)},
            .m_SauceIcons = {icon(two, 0.26f, 0.36f)},
            .Error = error,
            .Root2Icons = two,
            .Root1Icon = one};
}

// Place 0 stands at the start of the line and each later one a step further, so place 2 stands two
// steps along.
Ref<PoisonTheFoodCharacter> addPrisoner(SceneObject& i_Root, int i_Place) {
    const bool isTony = i_Place == k_Tony;
    // The outfit is looked up by place, so k_Prisoners needs an entry for the last place in the
    // line. The entry at Tony's own place isn't used.
    const std::string outfit = isTony ? Outfits::k_Rival : Outfits::k_Prisoners[size_t(i_Place)];
    const Vec3 at = Canteen::k_LineStart + float(i_Place) * Canteen::k_LineStep;
    const auto walker = AddWalker(i_Root, isTony ? "BigTony" : "Prisoner", outfit, at, 90);
    walker.Mover.m_Velocity = 2.4f;
    AddQueueActing(walker.Character);
    auto& prisoner = walker.Object().Add<PoisonTheFoodCharacter>();
    prisoner.MoveController = walker.Mover;
    prisoner.Controller = walker.Character;
    // The tray and the bubble are children of the walker, so they move with him.
    prisoner.PoisonTheFoodTray = AddTray(walker.Object());
    prisoner.Speech = addBubble(walker.Object());
    prisoner.m_SkinsData = {.Simple = {outfit}, .Enemy = Outfits::k_Rival};
    return prisoner;
}

void addLine(SceneObject& i_Root, PoisonTheFood& io_Part) {
    PoisonTheFood::CharactersData& line = io_Part.m_CharactersData;
    // Prisoners are added in order of place, so an index in Characters is a place in the line.
    // EnemyIndex depends on that.
    for (int place = 0; place < k_LineLength; ++place) line.Characters.push_back(addPrisoner(i_Root, place));
    line.EnemyIndex = k_Tony;
    line.ToFoodPath = AddPath(i_Root, "ToCounter", {Canteen::k_AtCounter}, 180);
    // Leads away from the counter and ends 1.6 past the east door, so he is through it before he
    // stops.
    line.ExitPath =
        AddPath(i_Root, "ToYard", {{1.3f, 0, 1.95f}, {3.8f, 0, 2.8f}, Canteen::k_EastDoor + Vec3(1.6f, 0, 0)}, 90);
    // A centimetre above the floor, so the thrown tray doesn't lie in the same plane.
    line.TrayThrowPosition = AddPoint(i_Root, "OnTheFloor", {0.7f, 0.01f, 2.3f}, 30);
}

/// Big Tony at his own table, who comes on once the line is served.
void addCutScene(SceneObject& i_Root, PoisonTheFood& io_Part) {
    // All the people, points and cameras of the scene hang under its one root, and they are placed
    // from the seat, so the table can move without new numbers here.
    PoisonTheFood::PoisonCutSceneData& scene = io_Part.m_PoisonCutSceneData;
    scene.Root = i_Root.AddChild("TonysLunch");
    const Vec3 seat = Canteen::k_TonysSeat;
    auto& tony = AddPerson(*scene.Root, "BigTony", Outfits::k_Rival, seat, 180);
    AddTonysActing(tony);
    scene.Character = tony;
    // He is turned by 180 degrees, so the dish goes towards lower z, 0.55 from his seat and at the
    // height of the table.
    scene.FoodRoot = AddPoint(*scene.Root, "HisDish", {seat.x + 0.05f, Props::k_TableHeight, seat.z - 0.55f});
    scene.Camera = AddCameraPose(*scene.Root, "AtTonysTable",
                                 Shot::From(seat + Vec3(-1.3f, 2.5f, -3.6f), seat + Vec3(0, 1, 0), 1.1f));
    scene.DelayToStart = 0.4f;
    scene.DelayToActivatePoison = 0.6f;
    // He slides 0.08 towards the table as he falls. The delay and the move add up to 0.5 s, close
    // to the 0.45 s at which fallAsleep reaches the table.
    scene.Fall = {.DelayToActivate = 2.2f,
                  .CharacterPosition = AddPoint(*scene.Root, "FaceDown", seat + Vec3(0, 0, -0.08f), 180),
                  .CharacterMoveTime = 0.4f,
                  .CharacterMoveDelay = 0.1f,
                  .Camera =
                      AddCameraPose(*scene.Root, "Asleep",
                                    Shot::From(seat + Vec3(-1.5f, 1.8f, -2.2f), seat + Vec3(0, 0.8f, -0.3f), 0.9f))};
}

/// The server hangs his head when a serve goes wrong.
void addServerActing(CharacterController& io_Player) {
    io_Player.Animator().Graph().Base().Hold("Dismay", FigureClips::Sulk(), k_FigureFree);
    PoisonTheFood::OnStateProgressionUpdated.Subscribe(
        io_Player, [&io_Player](PoisonTheFood&, PoisonTheFood::eStateProgression i_Step) {
            // This callback sets the bool and doesn't clear it, so a later step leaves his head
            // hanging.
            if (i_Step == PoisonTheFood::eStateProgression::GameOver) io_Player.Animator().SetBool("Dismay", true);
        });
}

} // namespace

void BuildDay04PoisonFood(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day04PoisonFood>();
    BuildCanteen(i_Root, false);
    BuildKitchen(i_Root, true);
    const auto player = AddPlayer(i_Root, k_Start);
    addServerActing(player.Character);

    // The part sits on a child of its own and must exist before the three helpers below, which
    // write into its data.
    PoisonTheFood& part = i_Root.AddChild("ServingCounter").Add<PoisonTheFood>();
    part.m_GamePlayType = PoisonTheFood::eGamePlayType::FoodAndSauce;
    part.m_PlayerPosition = AddPath(i_Root, "ToServe", {Canteen::k_Serving}, 0);
    part.m_CamerasData = {
        .MiniGame = AddCameraPose(i_Root, "Serve", Canteen::k_Serve),
        .Food = AddCameraPose(
            i_Root, "Dishes",
            {.At = {0, Canteen::k_CounterTop, 0.3f}, .Pitch = 56, .Distance = 6.2f, .Lift = -1.4f, .Time = 1}),
        // The pills, and the line with Big Tony in it beyond them.
        .Poison = AddCameraPose(
            i_Root, "Pills",
            {.At = {-1.1f, Canteen::k_CounterTop, 1}, .Pitch = 46, .Yaw = -22, .Distance = 5.6f, .Lift = -1})};
    AddCounterItems(i_Root, part);
    addLine(i_Root, part);
    addCutScene(i_Root, part);
    part.m_WrongPoisonData = {.DelayToStart = 0.3f, .Time = 2.2f};
    part.m_WrongFoodData = {.DelayToStart = 0.4f, .Time = 2};
    part.m_DelayToCompletedV1 = 1.2f;
    part.m_DelayToFailV1 = 0.2f;

    level.m_PlayerData = {.PlayerMoveController = player.Mover, .CharacterPlayerRun = player.Character};
    // The marker is at z -2.4, between the start at z -4.2 in the kitchen and the counter, so the
    // player has to walk to it.
    level.m_PoisonTheFood = {.PoisonTheFood = part, .Marker = AddMarker(i_Root, "Marker", k_Marker)};
    level.m_CamerasData.Default = AddCameraPose(i_Root, "Follow", {.Pitch = 50, .Distance = 8.5f, .Lift = 0.8f});
    level.m_CompletedDelay = 1.5f;
    level.m_FailDelay = 1.5f;
}

} // namespace Cellblock
