/*
 * Registers two builders, "Jail" and "Yard", as the templates of the FreeRun level. Each fills its
 * root with an environment component, the grounds, a player, the camera zones and plain exits
 * whose target stage leads to the other one.
 */
#include "content/levels/freerun/FreeRunLevel.h"

#include "content/kit/Palette.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/levels/freerun/FreeRunExits.h"
#include "content/levels/freerun/FreeRunGrounds.h"
#include "engine/navigation/NavMesh.h"
#include "hub/freerun/FreeRun.h"
#include "hub/freerun/FreeRunJail.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"

namespace Cellblock {
namespace {

using eStage = FreeRun::eFreeRunStage;

void buildJail(SceneObject& i_Root) {
    auto& jail = i_Root.Add<FreeRunJail>();
    const FreeRunGrounds set = BuildFreeRunJailGrounds(i_Root);
    jail.m_PlayerMoveController = AddPlayer(i_Root, set.Start, set.StartYaw).Mover;
    jail.m_UniversalMainCameraController = set.Zones;
    // A second standing place beside the start, used on the way back from the yard; yaw 180 turns
    // him away from the gate side.
    jail.m_YardPlayerPosition = AddPoint(i_Root, "FromYard", set.Back, 180);
    AddPlainFreeRunExit(i_Root, "ToTheYard", set.Exit, set.ExitYaw, {set.ThroughExit}, eStage::Yard);
    // This exit names the jail itself as its stage, and the final true sets it apart from the
    // gate, which leaves that argument at its default.
    AddPlainFreeRunExit(i_Root, "CellDoor", set.AtCellDoor, 0, {set.AtCellDoor + Vec3(0, 0, 0.6f)}, eStage::Jail, true);
}

void buildYard(SceneObject& i_Root) {
    auto& yard = i_Root.Add<FreeRunYard>();
    const FreeRunGrounds set = BuildFreeRunYardGrounds(i_Root);
    yard.m_PlayerMoveController = AddPlayer(i_Root, set.Start, set.StartYaw).Mover;
    yard.m_UniversalMainCameraController = set.Zones;
    AddPlainFreeRunExit(i_Root, "ToTheBlock", set.Exit, set.ExitYaw, {set.ThroughExit}, eStage::Jail);
    i_Root.Add<NavMesh>(); // for the strollers
}

} // namespace

void BuildFreeRun(SceneObject& i_Root) {
    auto& level = i_Root.Add<FreeRun>();
    level.m_PrefabsData = {{"Jail", buildJail}, {"Yard", buildYard}};
    level.m_BackgroundColorData = {.IsWork = true, .Color = Palette::k_Sky};
}

} // namespace Cellblock
