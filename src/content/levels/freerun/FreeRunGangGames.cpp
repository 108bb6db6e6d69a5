#include "content/levels/freerun/FreeRunGangGames.h"

#include "content/kit/Markers.h"
#include "content/kit/Places.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/shell/ShellClips.h"
#include "content/levels/shell/ShellTable.h"
#include "content/levels/yardshop/YardStall.h"
#include "content/sets/FreeRunYard.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/LoadMiniGame.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/world/ShadowInitController.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eEntry = FreeRunV2::ePlayerEnterPosition;

// The table's dealer sits north of it and its onlookers about it, within the room that the yard keeps for it, well
// behind the ring's bleachers; its green marker lies in the open east of it, on the way from the court.
constexpr Vec3 k_Table{3.5f, 0, 28};
constexpr Vec3 k_ShellMarker{6.4f, 0, 26.6f};
// The stall's goods face south, to the court; its green marker is straight before its counter, west of the bleachers.
constexpr Vec3 k_Stall{-3.75f, 0, 25.8f};
constexpr Vec3 k_ShopVisit{-1.9f, 0, -1.6f}, k_ShopMission{0.45f, 0, -2.7f}; ///< in the stall's space
constexpr Vec3 k_StorageMarker = FreeRunYard::k_StorageDoor + Vec3(0, 0, -1.5f);

/// A green mission played in place: a lost one starts again from beside its marker, and the yard's shadows come
/// back once it is over.
void playInPlace(const FreeRunStage& i_Stage, GreenMiniGameController& io_Green, eEntry i_Entry) {
    io_Green.m_SetPlayerEnterPositionInFail = true;
    io_Green.m_PlayerEnterPosition = i_Entry;
    io_Green.m_CompletedShadow = i_Stage.Shadows;
}

void addHint(Marker& i_Marker, std::string i_Text, std::string_view i_Icon) {
    AddWorldIcon(AddFreeRunHint(i_Marker.Object(), std::move(i_Text)), i_Icon, {0, 0.42f, 0}, 0.42f);
}

} // namespace

void AddFreeRunShellTable(const FreeRunStage& i_Stage) {
    const ShellTable table = AddShellTable(i_Stage.Root, k_Table);

    SceneObject& mission = i_Stage.Root.AddChild("ShellGame");
    GreenMiniGameController& green = AddShellMission(mission, table, k_ShellMarker, i_Stage.Mover);
    playInPlace(i_Stage, green, eEntry::YardShell);
    addHint(*green.m_Marker, "BEAT THE CUPS", "💵");
    AddShellPlayerActing(i_Stage.Player, table.Part);

    i_Stage.AddEntry(eEntry::YardShell, k_ShellMarker + Vec3(0.6f, 0, -1.4f), 320);
    SceneObject& target = i_Stage.AddGreenTarget("ShellTarget", k_ShellMarker + Vec3(0, 0.5f, 0));
    i_Stage.AddMission({eKind::Shell}, {mission, target});
}

void AddFreeRunStall(const FreeRunStage& i_Stage) {
    const YardStall stall = AddYardStall(i_Stage.Root, k_Stall);
    MarkerDay6& visit = AddYardShopVisit(stall, k_ShopVisit);
    visit.m_PlayerMoveController = i_Stage.Mover;
    visit.m_CompletedShadow = i_Stage.Shadows;

    SceneObject& mission = i_Stage.Root.AddChild("ShopGame");
    GreenMiniGameController& green = AddYardShopMission(mission, stall, k_ShopMission, i_Stage.Mover);
    playInPlace(i_Stage, green, eEntry::YardShop);
    addHint(*green.m_Marker, "SHOP AT THE GANG'S", "🛒");

    const Vec3 marker = k_Stall + k_ShopMission;
    i_Stage.AddEntry(eEntry::YardShop, marker + Vec3(-0.6f, 0, -1.3f), 20);
    SceneObject& target = i_Stage.AddGreenTarget("ShopTarget", marker + Vec3(0, 0.5f, 0));
    // On its own mission the stall is visited by its green marker only, where the mission's purchases count.
    i_Stage.AddMission({eKind::YardShop}, {mission, green.m_Marker->Object(), target},
                       {visit.Object(), visit.m_Marker->Object()});
}

void AddFreeRunStorage(const FreeRunStage& i_Stage) {
    SceneObject& place = i_Stage.Root.AddChild("Storage");
    Marker& marker = AddMarker(place, "Marker", k_StorageMarker);
    marker.m_Target = AddPath(place, "ToTheDoor", {FreeRunYard::k_StorageDoor + Vec3(0, 0, -0.5f)}, 0);
    addHint(marker, "GET INTO STORAGE", "🔑");

    auto& green = place.AddChild("Game").Add<GreenMiniGameController>();
    auto& load = green.Object().Add<LoadMiniGame>();
    load.m_MiniGame = FreeRunV2::eFreeRunStage::Storage;
    green.m_Day6MiniGamePartBase = load;
    green.m_Marker = marker;
    green.m_PlayerMoveController = i_Stage.Mover;

    // Out of the storage room, and out of the warehouse beyond it, he comes back through the door.
    i_Stage.AddEntry(eEntry::YardStorage, k_StorageMarker + Vec3(-1.3f, 0, -1.2f), 180);
    SceneObject& target = i_Stage.AddGreenTarget("StorageTarget", k_StorageMarker + Vec3(0, 0.5f, 0));
    i_Stage.AddMission({eKind::Storage}, {place, target});
}

} // namespace Cellblock
