/*
 * Builds the roll call hall with its two figures, and gives the rules their marker, cameras and
 * player. The hall's fittings are gathered in one Model and built in one go, while the figures are
 * live characters. Their endings hang on a static event of the rules: each figure subscribes for
 * itself and switches its own animation flags as the steps change.
 */
#include "content/levels/testminigame/TestMiniGameLevel.h"

#include "content/kit/Building.h"
#include "content/kit/Cameras.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "engine/physics/CapsuleMover.h"
#include "minigames/testminigame/TestMiniGame.h"

namespace Cellblock {

namespace {

// The hall is 6 m wide and runs along +z. It is longer and taller than the player can use, so that it fills the
// picture.
constexpr float k_Side = 3, k_Near = -10, k_Far = 7;
// The line and the sergeant are 1.8 m apart, one on each side of x = 0, and the mini-game camera
// aims between them at {0, 0.95, 4.8}. If they move, that shot has to follow.
constexpr Vec3 k_Start{0.4f, 0, 0}, k_Line{-0.9f, 0, 4.9f}, k_Sergeant{0.9f, 0, 5};

void dressWalls(Model i_Hall) {
    Props::Sign(i_Hall.At({0, 3.1f, k_Far}), "ROLL CALL", Palette::k_GuardDark, 0.4f);
    Props::Window(i_Hall.At({-1.5f, 2, k_Far}));
    Props::NoticeBoard(i_Hall.At({1.4f, 2, k_Far}));
    Props::Clock(i_Hall.At({0, 2.2f, k_Far}));
    Props::SecurityCamera(i_Hall.At({-2.4f, 3.2f, k_Far}));
    Props::Poster(i_Hall.At({-k_Side, 1.9f, 4.6f}, -90), "👮", "RESPECT");
    Props::FireExtinguisher(i_Hall.At({k_Side, 1.2f, 3}, 90));
}

void furnish(Model i_Hall) {
    Props::Table(i_Hall.At({1.6f, 0, 6.3f}));
    // The mug and books stand on the table by their coordinates alone, so they have to be moved
    // with it.
    Props::Mug(i_Hall.At({1.3f, Props::k_TableHeight, 6.2f}));
    Props::Books(i_Hall.At({1.9f, Props::k_TableHeight, 6.3f}));
    Props::WaterCooler(i_Hall.At({0, 0, 6.6f}));
    Props::PottedPlant(i_Hall.At({-2.3f, 0, 6.4f}));
    Props::Bench(i_Hall.At({-2.6f, 0, 1.8f}, -90));
    Props::Lockers(i_Hall.At({2.7f, 0, 1.2f}, 90));
    Props::MopBucket(i_Hall.At({-1.7f, 0, -1.9f}, 30));
    Props::WetFloorSign(i_Hall.At({-1.2f, 0, -0.6f}, -20));
    Props::LaundryCart(i_Hall.At({2.3f, 0, -1.8f}, 80));
    Props::Drain(i_Hall.At({0.9f, 0, 1.4f}));
}

void buildHall(SceneObject& i_Root) {
    Model hall;
    Building::Room(hall, {{-k_Side, k_Near}, {k_Side, k_Far}}, {.Height = 8}, Building::k_CorridorFloor);
    Building::Railing(hall, {-k_Side, -3}, {k_Side, -3});
    Building::HazardStripe(hall, {-k_Side, 2.9f}, {k_Side, 2.9f});
    // The helpers take the Model by value, yet what they add ends up in this hall, since a copy
    // goes on adding to the same shapes. They have to run before Build.
    dressWalls(hall);
    furnish(hall);
    hall.Build(i_Root, "Hall");
    // Shares the bench's z of 1.8 in furnish and sits 0.3 nearer the middle of the hall; move one
    // with the other.
    AddExtra(i_Root, Outfits::k_Prisoners[2], {-2.3f, 0, 1.8f}, 90).Graph().SetDefault("Sit", 1);
}

ClipPtr salute() {
    static const ClipPtr s_Clip =
        FigureClip::Holding(FigurePose().Bend(-6, 0).Hand(eHand::Right, {0.3f, 1.6f, 0.22f}).Face(Faces::k_Happy));
    return s_Clip;
}

ClipPtr taunt() {
    const FigurePose ears = FigurePose().Hands({0.42f, 1.45f, 0.08f}).Face(Faces::k_Joyful);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.4f, ears.Bend(10, 0, -14), ears.Bend(10, 0, 14));
    return s_Clip;
}

/// Acts out the two endings. The rules know nothing of this: it only follows their steps.
void addEndings(CharacterController& io_Player, CharacterController& io_Sergeant) {
    const auto addActs = [](CharacterController& io_Actor, ClipPtr i_Victory, ClipPtr i_Defeat) {
        AnimatorLayer& base = io_Actor.Animator().Graph().Base();
        base.State("Victory", i_Victory);
        base.Hold("Defeat", i_Defeat, k_FigureFree);
        TestMiniGame::OnStateProgressionUpdated.Subscribe(
            io_Actor, [&io_Actor](TestMiniGame&, TestMiniGame::eStateProgression i_Step) {
                // Both flags are set at each step, so a step other than Victory or Loose clears
                // them, and the two are not on together. The actor is captured by reference and
                // has to outlive its subscription.
                io_Actor.Animator().SetBool("Victory", i_Step == TestMiniGame::eStateProgression::Victory);
                io_Actor.Animator().SetBool("Defeat", i_Step == TestMiniGame::eStateProgression::Loose);
            });
    };
    addActs(io_Player, salute(), taunt());
    addActs(io_Sergeant, FigureClips::Clap(), FigureClips::Shout());
}

} // namespace

void BuildTestMiniGame(SceneObject& i_Root) {
    auto& level = i_Root.Add<TestMiniGame>();
    buildHall(i_Root);

    const auto player = AddPlayer<CharacterPlayerTest>(i_Root, k_Start);
    // His yaw of 232 nearly mirrors the marker's 130, so the two stand half turned to each other
    // and half to the near end of the hall.
    auto& sergeant = AddPerson(i_Root, "Sergeant", Outfits::k_GuardSergeant, k_Sergeant, 232);
    sergeant.Object().Add<CapsuleMover>();
    sergeant.Animator().Graph().Base().State("Idle", FigureClip::Holding(FigurePoses::ArmsFolded()));
    addEndings(player.Character, sergeant);

    level.m_PlayerMoveController = player.Mover;
    level.m_Marker = AddMarker(i_Root, "Marker", k_Line, 130);
    level.m_CamerasData.Movement = AddCameraPose(i_Root, "Movement", {.Pitch = 38, .Distance = 9.5f, .Lift = 0.4f});
    level.m_CamerasData.MiniGame =
        AddCameraPose(i_Root, "MiniGame", {.At = {0, 0.95f, 4.8f}, .Pitch = 22, .Distance = 6});
}

} // namespace Cellblock
