/*
 * Puts together the free run's yard stage from the yard set, the player, the camera zones, the
 * shadows, the arrows' parents, the way back to the jail and the missions. The stage controller is
 * added first and its fields are filled in as the parts come into being. A FreeRunStage then
 * bundles root, controller, player and shadows, and the missions in k_Places are added through it.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Palette.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/levels/freerun/FreeRunBossCall.h"
#include "content/levels/freerun/FreeRunExits.h"
#include "content/levels/freerun/FreeRunGangGames.h"
#include "content/levels/freerun/FreeRunStage.h"
#include "content/levels/freerun/FreeRunStages.h"
#include "content/levels/freerun/FreeRunYardGames.h"
#include "content/sets/FreeRunYard.h"
#include "engine/navigation/NavMesh.h"
#include "hub/freerun/FreeRunV2Yard.h"
#include "hub/freerun/ShadowInitControllers.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/ShadowInitController.h"

namespace Cellblock {
namespace {

using eEntry = FreeRunV2::ePlayerEnterPosition;

/// The missions that are played in the yard, or loaded from it. A new one is a row here.
constexpr FreeRunPlace k_Places[] = {
    AddFreeRunBossCall, AddFreeRunBaseball, AddFreeRunSneak, AddFreeRunShellTable, AddFreeRunStall, AddFreeRunStorage,
};

} // namespace

void BuildFreeRunYardStage(SceneObject& i_Root) {
    auto& yard = i_Root.Add<FreeRunV2Yard>();
    const FreeRunYard set = BuildFreeRunYard(i_Root);
    const auto player = AddPlayer(i_Root, FreeRunYard::k_AtGate + Vec3(0, 0, 1), 0);
    yard.m_PlayerMoveController = player.Mover;
    yard.m_UniversalMainCameraController = set.Grounds.Zones;
    yard.m_BackgroundColorData = {.IsWork = true, .Color = Palette::k_Sky};
    auto& shadows = i_Root.Add<ShadowInitControllerYard>();
    shadows.m_Day6Yard = yard;

    yard.m_ArrowsData.YellowArrow = i_Root.AddChild("YellowTargets");
    yard.m_ArrowsData.GreenArrow = i_Root.AddChild("GreenTargets");
    // Bundled only now, when the player, the shadow controller and both arrow parents are set,
    // because this is what the missions are handed.
    const FreeRunStage stage{i_Root, yard, player.Character, player.Mover, shadows};

    const Vec3 gate = FreeRunYard::k_AtGate;
    // The marker lies at the gate's z - 0.5 and the player starts at z + 1, so he begins 1.5 m
    // away from it and not on it.
    MarkerFreeRunV2Exit& jail =
        AddFreeRunExit(i_Root, "ToTheBlock", gate + Vec3(0, 0, -0.5f), 180, {FreeRunYard::k_Gate + Vec3(0, 0, 0.5f)},
                       MarkerFreeRunV2Exit::eType::Stage);
    // Stage and entry belong together: a change of the stage to load needs an entry position of
    // that stage too.
    jail.m_LoadStage = FreeRunV2::eFreeRunStage::Jail;
    jail.m_PlayerPosition = eEntry::JailFromYard;
    AddFreeRunPlaces(stage, k_Places, AddPoint(i_Root, "GateTarget", gate + Vec3(0, 0, -0.5f)));
    i_Root.Add<NavMesh>();
}

} // namespace Cellblock
