/*
 * Plays the walking levels of the third day through the real game flow, on small scenes put in
 * place of the levels' own. Each builder sets up one level with a player at the origin, a marker 3
 * m ahead and a target beyond it. The tests launch the game, wait for the level and steer or place
 * the player. They then follow the level's progression, which decides whether a marker or a
 * trigger counts yet. Two of the scripted walks pass through the exit trigger, so that reaching
 * the marker is enough to finish.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigame/EmptyStage.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/stealth/day3walks/Day3GotoStealthMaster.h"
#include "minigames/stealth/day3walks/Day3_FollowDefeatedGuy.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"
#include "minigames/yard/drawfight/YardCrowdController.h"
#include "minigames/yard/exittoyard/Day3GotoYard.h"
#include "play/FlowScreens.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eState = MiniGameBase::eState;

// The box is 1 m thick and centred half a metre down, which puts its upper face at y = 0, where
// the characters stand.
void floor(SceneObject& i_Root) {
    i_Root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
}

/// The lead-in to the sneak, with short waits: the player starts at the origin, the marker is 3 m ahead and the way
/// out 2 m beyond it.
void buildLeadIn(SceneObject& i_Root) {
    floor(i_Root);
    auto& level = i_Root.Add<Day3GotoStealthMaster>();
    const auto player = AddPlayer(i_Root, {});
    level.m_PlayerData = {player.Mover, AddMarker(i_Root, "Marker", {0, 0, 3})};
    // The target lies at z = 7, behind the way out at z = 5. The scripted walk from the marker
    // therefore crosses the exit trigger without further input.
    level.m_PlayerData.Marker->m_Target = AddPath(i_Root, "ToTheWayOut", {{0, 0, 7}});
    level.m_ExitToStealth = AddTriggerBox(i_Root, "WayOut", {0, 0, 5}, {4, 2, 0.5f});

    const auto boss = AddWalker(i_Root, "Boss", Outfits::k_Boss, {3, 0, 8});
    // The boss leaves along x from 3 to 9, so a position beyond 8.9 at the end of the test means
    // that he has walked his whole way.
    level.m_BossData = {boss.Mover, boss.Character.m_Character, AddPath(i_Root, "BossExit", {{9, 0, 8}}),
                        i_Root.AddChild("Bubble").Add<SimpleShowHIdeObject>()};
    level.m_BossData.TextBuble->m_Root = level.m_BossData.TextBuble->Object().AddChild("Text");
    const auto cop = AddWalker(i_Root, "Cop", Outfits::k_Guard, {-3, 0, 8});
    level.m_CopsData = {{cop.Mover, cop.Character, AddPath(i_Root, "Post", {{-3, 0, 6}})}};
    level.m_YardCrowdController = i_Root.AddChild("Crowd").Add<YardCrowdController>();
    level.m_Arrow = i_Root.AddChild("Arrow");

    // One short shot serves the zones and the three poses, since the test is about the order of
    // events and not about the views.
    const Shot quick{.Time = 0.2f};
    level.m_UniversalMainCameraController = AddCameraZones(i_Root, quick);
    level.m_CamerasData = {AddCameraPose(i_Root, "Start", quick), AddCameraPose(i_Root, "ToBoss", quick),
                           AddCameraPose(i_Root, "BossExit", quick)};
    level.m_DelayToActivateBossCamera = 0.2f;
    level.m_DelayToActivateBoss = 0.2f;
    level.m_DelayToBossExit = 0.3f;
    level.m_DelayToActivatePlayer = 0.4f;
}

TEST(Day3Walks, TheLeadInToTheSneakHeedsTheMarkerAndTheWayOutOnlyInTurn) {
    GameHarness game;
    // The level sits between two others, and StartAtLevel counts from one, so 2 picks the middle
    // entry. The one after it gives the day something to go on to.
    game.SetDays({{eKind::GymNext, eKind::Day3GotoStealthMaster, eKind::GymNext}})
        .SetTemplate(eKind::Day3GotoStealthMaster, buildLeadIn)
        .StartAtLevel(2)
        .Launch();
    ASSERT_TRUE(game.WaitForMiniGame(eKind::Day3GotoStealthMaster));
    Day3GotoStealthMaster& level = *Scene::Find<Day3GotoStealthMaster>();
    SceneObject& player = level.m_PlayerData.PlayerMoveController->Object();
    EXPECT_EQ(level.State(), eState::Playing);
    EXPECT_FALSE(level.m_PlayerData.PlayerMoveController->InputWorks());

    // Both places are visited while the opening animation is running. Neither may advance the
    // level, although the player stands right in them for 0.3 s.
    for (const Vec3& early : {Vec3(0, 0, 3), Vec3(0, 0, 5)}) { // the hidden marker, and the way out
        player.SetPosition(early);
        game.Run(0.3f);
    }
    // He goes back to the origin before the marker is armed. Left at the way out, he would already
    // be in its trigger when it starts to count.
    player.SetPosition({});
    EXPECT_EQ(level.StateProgression(), Day3GotoStealthMaster::eStateProgression::StartAnimation);

    // The end of the opening is awaited by state and not by a fixed time, so the test does not
    // depend on the sum of the delays set in the builder.
    ASSERT_TRUE(game.RunUntil(
        [&] { return level.StateProgression() == Day3GotoStealthMaster::eStateProgression::MoveToMarker; }));
    EXPECT_TRUE(level.m_Arrow->IsActiveSelf());
    EXPECT_TRUE(level.m_PlayerData.Marker->Object().IsActiveSelf());
    EXPECT_TRUE(Visible("StartHint"));

    ASSERT_TRUE(game.Play(WalkToMarker(game.Touch(), level.m_PlayerData.Marker)));
    // On reaching the marker the camera lets go of its target, so the view stays behind while the
    // player is walked out.
    EXPECT_EQ(CameraRoot::Instance().m_TargetType, CameraRoot::eTargetType::None);
    ASSERT_TRUE(game.RunUntil([&] { return level.State() == eState::Completed; }));
    EXPECT_EQ(level.StateProgression(), Day3GotoStealthMaster::eStateProgression::Completed);
    // The cops and the boss go on after the level is completed, so each of them is given up to 3 s
    // more.
    EXPECT_TRUE(game.RunUntil([&] { return level.m_CopsData[0].Character->Animator().GetBool("LookAround"); }, 3));
    EXPECT_TRUE(game.RunUntil([&] { return level.m_BossData.CharacterBase->Object().Position().x > 8.9f; }, 3))
        << "gone along his way out";
}

void buildFollow(SceneObject& i_Root) {
    floor(i_Root);
    auto& level = i_Root.Add<Day3_FollowDefeatedGuy>();
    // This level needs the stealth variant of the player's character, hence the explicit type.
    const auto player = AddPlayer<CharacterStealthMasterPlayer>(i_Root, {});
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_Marker = AddMarker(i_Root, "Marker", {0, 0, 3});
    // The target is 1 m to the side and at z = 6, a place the player cannot be taken to have
    // reached by standing at the origin or the marker.
    level.m_Marker->m_Target = AddPoint(i_Root, "Place", {1, 0, 6}, 90);
    level.m_CamerasData = {AddCameraPose(i_Root, "Movement", {}), AddCameraPose(i_Root, "MiniGame", {})};
}

TEST(Day3Walks, TheDefeatedGuysStepResumesAtTheMarkersTargetFromItsCheckPoint) {
    GameHarness game;
    game.SetDays({{eKind::StealthMaster, eKind::GymNext}}).SetTemplate(eKind::StealthMaster, buildFollow).Launch();
    ASSERT_TRUE(game.WaitForMiniGame(eKind::StealthMaster));
    // A pointer, because the retry builds the level anew and it has to be looked up again; the
    // first object must not be used after that.
    auto* level = Scene::Find<Day3_FollowDefeatedGuy>();
    EXPECT_TRUE(level->m_PlayerMoveController->InputWorks());
    // Entering this state is what stores the check point. It is kept in a static member, so it
    // outlives the level object that the retry replaces.
    level->SetStateProgression(Day3_FollowDefeatedGuy::eStateProgression::WaitForDialog);
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), MiniGameBase::eCheckPoint::CheckPoint_01);

    level->SetState(eState::Fail);
    ASSERT_TRUE(game.Play(RetryMission(game.Touch())));
    // During the reload there may be no level, or one whose player is not set yet, so both are
    // tested before the position is read. A z above 5 separates a resumed player, at 6, from one
    // who starts over at 0.
    ASSERT_TRUE(game.RunUntil([&] {
        level = Scene::Find<Day3_FollowDefeatedGuy>();
        return level && level->m_Player && level->m_Player->Object().Position().z > 5;
    }));
    EXPECT_THAT(level->m_Player->Object().Position(), IsWithin(0.001f, Vec3(1, 0, 6)));
    // Resuming comes after the marker, so the player has no control and the marker is hidden, as
    // if he had just walked there.
    EXPECT_FALSE(level->m_PlayerMoveController->InputWorks());
    EXPECT_FALSE(level->m_Marker->Object().IsActiveSelf());
}

void buildFromCell(SceneObject& i_Root) {
    floor(i_Root);
    auto& level = i_Root.Add<Day3GotoYardV2>();
    const auto player = AddPlayer(i_Root, {});
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_Marker = AddMarker(i_Root, "Marker", {0, 0, 3});
    level.m_Marker->m_Target = AddPath(i_Root, "Out", {{0, 0, 9}});
    // The yard begins between the marker at z = 3 and the end of the path at z = 9, so the walk
    // out leads through it.
    level.m_ExitToYardTrigger = AddTriggerBox(i_Root, "Yard", {0, 0, 6}, {4, 2, 0.5f});
    level.m_Day2MainCameraController = AddCameraZones(i_Root, {});
    // The zone is made without a trigger box of its own.
    AddCameraZone(*level.m_Day2MainCameraController, "InCell", {}, nullptr, true);
}

TEST(Day3Walks, TheWalkFromTheCellNeedsNoLockerAndEndsInTheYard) {
    GameHarness game;
    game.SetDays({{eKind::GymNext, eKind::ExitToYardDay3, eKind::GymNext}})
        .SetTemplate(eKind::ExitToYardDay3, buildFromCell)
        .StartAtLevel(2)
        .Launch();
    ASSERT_TRUE(game.WaitForMiniGame(eKind::ExitToYardDay3));
    Day3GotoYardV2& level = *Scene::Find<Day3GotoYardV2>();
    EXPECT_TRUE(level.m_Marker->Object().IsActiveSelf());
    // The player stands in the yard before he has been to the marker. The level must ignore that,
    // and he is put back afterwards so that the steering starts from the cell.
    level.m_PlayerMoveController->Object().SetPosition({0, 0, 6});
    game.Run(0.5f);
    level.m_PlayerMoveController->Object().SetPosition({});
    EXPECT_NE(level.State(), eState::Completed) << "the yard before the marker";

    ASSERT_TRUE(game.Play(SteerTo(game.Touch(), level.m_Marker->Object().Position())));
    EXPECT_EQ(level.StateProgression(), Day3GotoYardV2::eStateProgression::AnimationToTarget);
    // No more input is given: the walk along the target path carries him into the yard, and that
    // completes the level.
    ASSERT_TRUE(game.RunUntil([&] { return level.State() == eState::Completed; }));
}

} // namespace
} // namespace Cellblock
