/*
 * Chooses what the player gets at launch and after each reset, the mission or the hub, and loads
 * it. A reset stops the running routines, covers the screen, returns to the idle state and then
 * reads the current level and IsAutoStart, so both must be set beforehand. Loading polls for the
 * template once a frame, raises the matching event and schedules a preload. A completed mini-game
 * can advance the level by itself, which leads back into the reset.
 */
#include "framework/core/GameManager.h"

#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/FadeData.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/config/SettingsData.h"
#include "framework/core/AdvanceToNextLevel.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "hub/freerun/FreeRun.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/core/MiniGameBase.h"
#include "ui/screens/CanvasFade.h"

namespace Cellblock {

namespace {

using eMiniGameType = GameConstants::eMiniGameType;

constexpr float k_PreloadDelay = 1.5f; ///< seconds

const LevelsVariablesEditor& levels() {
    return GameConfig::Instance().Levels;
}

PrefabsData::PrefabsMiniGamesData& templates() {
    return GameConfig::Instance().Prefabs.MiniGames;
}

int currentLevel() {
    return StorageManager::Instance().CurrentLevel();
}

} // namespace

void GameManager::OnAwakeEvent() {
    GameManagerBase::OnAwakeEvent();
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(storage.HighScoreLevel());
}

void GameManager::OnEnable() {
    GameManagerBase::OnEnable();
    Listen(MiniGameBase::OnMiniGameCompleted, &GameManager::miniGameCompletedCallback);
    Listen(MiniGameBase::OnMiniGameFail, &GameManager::miniGameFailCallback);
}

void GameManager::OnStart() {
    GameManagerBase::OnStart();
    templates().Init();
    FreeRun::ClearDatas();
    FreeRunV2::ClearDatas();
    m_CanvasFade = Scene::Find<CanvasFade>();
    StartRoutine(decideAtLaunch());
}

Routine GameManager::decideAtLaunch() {
    co_await EndOfFrame{};
    // A launch does not resume in a free run that leads to a room: if the stored level is 7 and is
    // such a mission, the current level becomes 8 before anything is loaded.
    if (levels().GetCurentMiniGame().IsFreeRunOf(eMiniGameType::GoToRoom))
        StorageManager::Instance().SetCurrentLevel(currentLevel() + 1);

    if (currentLevel() == 1)
        fadeAndStartMiniGame();
    else if (startsWithoutHub())
        LevelStarted();
    else
        StartRoutine(loadRoom());
}

void GameManager::LevelStarted() {
    GameManagerBase::LevelStarted();
    if (currentLevel() != 1) fadeAndStartMiniGame();
}

void GameManager::LevelCompleted() {
    GameManagerBase::LevelCompleted();
    FreeRunV2::ClearDatas();
}

void GameManager::SimulateLevelCompletedAndNextLevel() {
    LevelCompleted();
    // Must precede the change of level, so that the end of the day is judged for the level just
    // won.
    IsAutoStart = !GameConfig::Instance().Levels.IsLastMiniGameInDay();
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    ResetGame();
}

void GameManager::ResetGame() {
    // The launch has yet to load its level; a second one would replace it without the warning of `OnPreGameReset`.
    if (Time::FrameCount() == 0) return;
    // Ends a load that still polls for its template, and a pending preload; otherwise the old
    // level's load event could arrive after the reset.
    StopAllRoutines();
    afterCover(Bound(*this, &GameManager::resetBehindFade));
}

void GameManager::resetBehindFade() {
    OnPreGameReset.Raise();
    completeEarlierPrizes();
    GameManagerBase::ResetGame();

    // Level 1 is loaded without LevelStarted, so the state stays Idle until StartGame or
    // LevelStarted is called.
    if (currentLevel() == 1) {
        fadeAndStartMiniGame();
    } else if (IsAutoStart || startsWithoutHub()) {
        // The flag serves one reset only; left set, it would make a later reset skip the hub as
        // well.
        IsAutoStart = false;
        LevelStarted();
    } else {
        GameConfig::Instance().Fade.ClearTemp();
        StartRoutine(loadRoom());
    }
}

void GameManager::completeEarlierPrizes() {
    const int lastLevel = levels().LastNewLevelBefore(currentLevel());
    // Runs from level 1 up to and including lastLevel, and not at all if that is 0. Setting the
    // progression to 1 again at each reset changes nothing.
    for (int level = 1; level <= lastLevel; ++level) {
        const MissionData::ItemData& item = levels().GetMissionData(level).Item;
        if (item.IsWork && item.IsCompleted)
            GameConfig::Instance().Settings.DayRewards.GetDayRewardData(item.ItemType).SetProgression(1);
    }
}

bool GameManager::startsWithoutHub() const {
    return levels().IsFirstDay() || levels().GetCurentMiniGame().IsRoom() ||
           GameConfig::Instance().Debug.IsAutoStartLevels();
}

// Without a CanvasFade the action runs before this returns, so callers put everything that depends
// on the cover into the action and nothing after the call.
void GameManager::afterCover(Action i_Action) {
    if (m_CanvasFade)
        m_CanvasFade->Fade(1, std::move(i_Action));
    else
        i_Action();
}

void GameManager::fadeAndStartMiniGame() {
    afterCover(Bound(*this, [this] { StartRoutine(loadMiniGame()); }));
}

Routine GameManager::loadMiniGame() {
    // The mission is picked before the wait, so a change of level while the template loads does
    // not alter which mission is raised.
    const MissionData& mission = levels().GetCurentMiniGame();
    while (!templates().GetPrefab(mission.GameType)) co_await NextFrame{};

    // Listeners get the mission before the uncovering fade is requested, and the temporary fade
    // data is cleared only after that request.
    OnMiniGameLoaded.Raise(mission);
    if (m_CanvasFade) m_CanvasFade->Fade(0, {});
    GameConfig::Instance().Fade.ClearTemp();
    prepareToLoadNextLevel();
}

Routine GameManager::loadRoom() {
    while (!templates().GetPrefab(eMiniGameType::Room)) co_await NextFrame{};

    OnLoadRoom.Raise();
    prepareToLoadNextLevel();
}

void GameManager::prepareToLoadNextLevel() {
    // Keeps at most one preload pending, its delay counted from the latest load.
    m_Preload.Stop();
    m_Preload = StartRoutine(preload());
}

Routine GameManager::preload() {
    co_await Seconds{k_PreloadDelay};
    // The results are dropped, as the calls matter only for their effect on the templates. At
    // level 5 this asks for the type of mission 6, then for that of the current mission.
    templates().GetPrefab(levels().GetMissionData(currentLevel() + 1).GameType);
    templates().GetPrefab(levels().GetCurentMiniGame().GameType);
}

void GameManager::miniGameCompletedCallback(MiniGameBase& i_MiniGame) {
    LevelCompleted();
    // Without the automatic start the win is recorded, but the level number stays and no reset
    // begins here.
    if (!i_MiniGame.IsAutoNextStart) return;

    if (i_MiniGame.AutoFade.IsWork) GameConfig::Instance().Fade.SetTempData(i_MiniGame.AutoFade.FadeData);
    AdvanceToNextLevel(!levels().IsLastMiniGameInDay());
}

void GameManager::miniGameFailCallback(MiniGameBase&) {
    // Forced, so a failed mini-game goes straight to GameOver and never offers a revive.
    GameOver(true);
}

} // namespace Cellblock
