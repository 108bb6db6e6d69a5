#include "content/levels/freerun/FreeRunDoorGames.h"

#include "content/kit/Markers.h"
#include "content/kit/Places.h"
#include "content/sets/FreeRunJail.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/LoadMiniGame.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eStage = FreeRunV2::eFreeRunStage;
using eEntry = FreeRunV2::ePlayerEnterPosition;

struct DoorGame {
    const char* Name;
    const char* Hint; ///< over the marker
    FreeRunJail::Door Door;
    eKind Kind;
    eStage Stage;
    eEntry Entry;
};

void addDoorGame(const FreeRunStage& i_Stage, const DoorGame& i_Game) {
    const FreeRunJail::Door& door = i_Game.Door;
    const Vec3 toDoor = Euler(0, door.Yaw, 0) * k_Forward;
    SceneObject& place = i_Stage.Root.AddChild(i_Game.Name);
    Marker& marker = AddMarker(place, "Marker", door.InFront, door.Yaw);
    marker.m_Target = AddPath(place, "ToTheDoor", {door.InFront + toDoor * 0.55f}, door.Yaw);
    AddFreeRunHint(marker.Object(), i_Game.Hint);

    auto& green = place.AddChild("Game").Add<GreenMiniGameController>();
    auto& load = green.Object().Add<LoadMiniGame>();
    load.m_MiniGame = i_Game.Stage;
    green.m_Day6MiniGamePartBase = load;
    green.m_Marker = marker;
    green.m_PlayerMoveController = i_Stage.Mover;

    i_Stage.AddEntry(i_Game.Entry, door.InFront - toDoor * 0.4f + Vec3(0, 0, -1.2f), 180);
    SceneObject& target = i_Stage.AddGreenTarget(std::string(i_Game.Name) + "Target", door.InFront + Vec3(0, 0.5f, 0));
    i_Stage.AddMission({i_Game.Kind}, {place, target});
}

} // namespace

void AddFreeRunKitchen(const FreeRunStage& i_Stage) {
    addDoorGame(i_Stage, {"Kitchen", "CHOP THE FOOD", FreeRunJail::k_Kitchen, eKind::Day04CutTheFood,
                          eStage::CutTheFood, eEntry::JailCutTheFood});
}

void AddFreeRunMailRoom(const FreeRunStage& i_Stage) {
    addDoorGame(i_Stage, {"MailRoom", "SORT THE MAIL", FreeRunJail::k_MailRoom, eKind::Day5SortLetters,
                          eStage::SortMail, eEntry::JailSortMail});
}

void AddFreeRunDayRoom(const FreeRunStage& i_Stage) {
    addDoorGame(i_Stage, {"DayRoom", "SWEEP THE FLOOR", FreeRunJail::k_DayRoom, eKind::CleanTheFloor,
                          eStage::CleanTheFloor, eEntry::JailCleanTheFloor});
}

void AddFreeRunRecords(const FreeRunStage& i_Stage) {
    addDoorGame(i_Stage, {"Records", "STEAL THE FILES", FreeRunJail::k_Records, eKind::Day05MasterThief,
                          eStage::ThiefMaster, eEntry::JailThiefMaster});
}

} // namespace Cellblock
