#pragma once

#include "framework/core/GameManagerBase.h"

namespace Cellblock {

class CanvasFade;
class MiniGameBase;
struct MissionData;

/// The level flow: at launch and after every reset it puts the player into the current mission or into the hub, behind
/// a fade. To move the game on, set the current level and `IsAutoStart`, then call `ResetGame`.
class GameManager final : public GameManagerBase {
public:
    /// The mission's template is ready. The record lives as long as the configuration.
    static inline Global<Event<const MissionData&>> OnMiniGameLoaded;
    /// The hub's template is ready.
    static inline Global<Event<>> OnLoadRoom;
    /// First in every reset, with the screen covered and the old mini-game still there.
    static inline Global<Event<>> OnPreGameReset;

    bool IsAutoStart = false; ///< the next reset starts the level rather than load the hub

    /// Also loads the mission, except at level 1, which is on screen before it starts.
    void LevelStarted() override;
    void LevelCompleted() override;
    /// Covers the screen, resets once it is covered, and begins the current level.
    void ResetGame() override;
    /// The developer's shortcut: wins the level and moves on to the next one, started at once unless the day ends.
    void SimulateLevelCompletedAndNextLevel();

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnStart() override;

private:
    Routine decideAtLaunch();
    void resetBehindFade();
    void completeEarlierPrizes();
    bool startsWithoutHub() const;

    void afterCover(Action i_Action);
    void fadeAndStartMiniGame();
    Routine loadMiniGame();
    Routine loadRoom();
    void prepareToLoadNextLevel();
    Routine preload();

    void miniGameCompletedCallback(MiniGameBase& i_MiniGame);
    void miniGameFailCallback(MiniGameBase& i_MiniGame);

    Ref<CanvasFade> m_CanvasFade;
    RoutineHandle m_Preload;
};

} // namespace Cellblock
