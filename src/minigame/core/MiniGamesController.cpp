/*
 * Reacts to three game events: a room request or a loaded mission empties the object and puts one
 * new template instance under it, while a game reset only empties it.
 */
#include "minigame/core/MiniGamesController.h"

#include "framework/config/GameConfig.h"
#include "framework/config/PrefabsData.h"
#include "framework/core/GameManager.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/world/ExtensionMethodsV2.h"

namespace Cellblock {

namespace {

MiniGameBase& replaceChildren(SceneObject& i_Host, GameConstants::eMiniGameType i_Kind) {
    // The old children must go first, or the removal would take the new level with them.
    ExtensionMethodsV2::RemoveAllChild(i_Host);
    return Instantiate(GameConfig::Instance().Prefabs.MiniGames.GetPrefab(i_Kind), &i_Host, i_Host.WorldPose());
}

} // namespace

void MiniGamesController::OnEnable() {
    Listen(GameManager::OnLoadRoom, &MiniGamesController::loadRoomCallback);
    Listen(GameManagerBase::OnGameReset, &MiniGamesController::gameResetCallback);
    Listen(GameManager::OnMiniGameLoaded, &MiniGamesController::miniGameLoadedCallback);
}

void MiniGamesController::clear() {
    ExtensionMethodsV2::RemoveAllChild(Object());
}

void MiniGamesController::setMiniGame(const MissionData& i_Mission) {
    // The record is handed over right after the level is made, because the level's first frame
    // already chooses its root by the load type in it.
    replaceChildren(Object(), i_Mission.GameType).SetMissionData(i_Mission);
}

// The room gets no mission record, so its load type stays as its template has it.
void MiniGamesController::setRoom() {
    replaceChildren(Object(), GameConstants::eMiniGameType::Room);
}

} // namespace Cellblock
