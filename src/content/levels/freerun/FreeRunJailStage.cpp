/*
 * Builds the jail environment of the free run. BuildFreeRunJailStage sets up the set, the player,
 * the cameras and the shadow controller on the jail component, then bundles references to them in
 * a FreeRunStage. The cell door and each function in k_Places receive that stage and hang their
 * markers, targets and missions on it. The order matters: the camera controller must be set before
 * addCameras uses it, and the two arrow parents must exist before a target is added under one of
 * them.
 */
#include "content/kit/Cameras.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/levels/freerun/FreeRunDoorGames.h"
#include "content/levels/freerun/FreeRunExits.h"
#include "content/levels/freerun/FreeRunGym.h"
#include "content/levels/freerun/FreeRunSmoking.h"
#include "content/levels/freerun/FreeRunStage.h"
#include "content/levels/freerun/FreeRunStages.h"
#include "content/sets/FreeRunJail.h"
#include "hub/freerun/FreeRunV2Jail.h"
#include "hub/freerun/ShadowInitControllers.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/ShadowInitController.h"
#include "minigames/yard/gym/CharacterPlayerGymTreadmill.h"

namespace Cellblock {
namespace {

using eType = MarkerFreeRunV2Exit::eType;
using eEntry = FreeRunV2::ePlayerEnterPosition;

constexpr Shot k_BirdView{.Pitch = 54, .Distance = 11.5f, .Lift = 1.2f};
constexpr Shot k_Behind{.Pitch = 22, .Distance = 6, .Lift = 1.7f, .Time = 0.6f};

/// The missions that are played beyond the jail's doors (`FreeRunJail::k_Kitchen` and the others). A new one is a row
/// here.
constexpr FreeRunPlace k_Places[] = {
    AddFreeRunKitchen, AddFreeRunMailRoom, AddFreeRunDayRoom, AddFreeRunRecords, AddFreeRunGym, AddFreeRunSmoking,
};

/// On his way home the cell's door ends the level, and at any other time takes him into the cell for a while.
void addCellDoor(const FreeRunStage& i_Stage) {
    const Vec3 at = FreeRunJail::k_AtCellDoor, inside = at + Vec3(0, 0, 0.6f);
    // Both exits share one spot and one way in, so only one may be shown at a time. The GoToRoom
    // mission shows "GoHome" and hides "CellDoor"; AddMission switches the shown ones off at once,
    // so the visit is the one left active by default.
    MarkerFreeRunV2Exit& visit = AddFreeRunExit(i_Stage.Root, "CellDoor", at, 0, {inside}, eType::Room);
    MarkerFreeRunV2Exit& home = AddFreeRunExit(i_Stage.Root, "GoHome", at, 0, {inside}, eType::NextLevel);
    AddFreeRunHint(home.m_Marker->Object(), "GO TO YOUR CELL");
    AddFreeRunHint(visit.m_Marker->Object(), "BACK TO YOUR CELL"); // which it is, and not a way on
    SceneObject& target = i_Stage.AddGreenTarget("CellDoorTarget", at + Vec3(0, 0, 0.5f));
    i_Stage.AddMission({GameConstants::eMiniGameType::GoToRoom}, {home.Object(), home.m_Marker->Object(), target},
                       {visit.Object(), visit.m_Marker->Object()});
}

void addCameras(FreeRunV2Jail& io_Jail, SceneObject& i_Root) {
    io_Jail.m_BirdView = AddCameraPose(i_Root, "BirdView", k_BirdView);
    CameraAnimation& behind = AddCameraPose(i_Root, "FreeRunV2_3rd", k_Behind);
    // Only the rotator and the hand of this pose are handed on, so the blend time that k_Behind
    // has is left out here.
    const Shot turned{.Pitch = k_Behind.Pitch, .Yaw = 180, .Distance = k_Behind.Distance, .Lift = k_Behind.Lift};
    CameraAnimation& other = AddCameraPose(i_Root, "FreeRunV2_3rdTurned", turned);
    io_Jail.m_Person3DViewData = {behind, other.m_Rotator, other.m_Hand};
    io_Jail.m_UniversalMainCameraController->DefaultCamera = behind; // unless the setting has the bird's view
}

} // namespace

void BuildFreeRunJailStage(SceneObject& i_Root) {
    auto& jail = i_Root.Add<FreeRunV2Jail>();
    const FreeRunJail set = BuildFreeRunJail(i_Root);
    const auto player = AddPlayer<CharacterPlayerGymTreadmill>(i_Root, FreeRunJail::k_OutOfCell, 90);
    jail.m_PlayerMoveController = player.Mover;
    jail.m_UniversalMainCameraController = set.Block.Zones;
    addCameras(jail, i_Root);
    auto& shadows = i_Root.Add<ShadowInitControllerJail>();
    shadows.m_Day6Jail = jail;

    jail.m_ArrowsData.YellowArrow = i_Root.AddChild("YellowTargets");
    jail.m_ArrowsData.GreenArrow = i_Root.AddChild("GreenTargets");
    // The stage is a local that holds references, so a place may keep what they refer to but not
    // the stage itself.
    const FreeRunStage stage{i_Root, jail, player.Character, player.Mover, shadows};
    stage.AddEntry(eEntry::JailFromYard, FreeRunJail::k_FromYard, 180);

    // The marker lies 1.2 before the gate and the walk ends 0.5 beyond it, 1.7 in all.
    MarkerFreeRunV2Exit& yard = AddFreeRunExit(i_Root, "ToTheYard", FreeRunJail::k_AtYardGate + Vec3(0, 0, -1.2f), 0,
                                               {FreeRunJail::k_AtYardGate + Vec3(0, 0, 0.5f)}, eType::Stage);
    yard.m_LoadStage = FreeRunV2::eFreeRunStage::Yard;
    yard.m_PlayerPosition = eEntry::YardFromJail;
    addCellDoor(stage);
    // This stays last, because its pass over the markers under the root should find the gate and
    // the cell door too.
    AddFreeRunPlaces(stage, k_Places, AddPoint(i_Root, "YardGateTarget", FreeRunJail::k_AtYardGate));
}

} // namespace Cellblock
