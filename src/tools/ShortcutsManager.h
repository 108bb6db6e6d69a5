#pragma once

#include "framework/core/Singleton.h"

namespace Cellblock {

class ShortcutsManager;

/// Runs the debug actions by name; `ShortcutsActions` lists them.
class ShortcutsManagerBase : public Singleton<ShortcutsManager> {
public:
    /// The game manager's actions, kept until this is disabled.
    void SetGameManagerShortcutsEvents(Action i_LevelCompleted, Action i_LevelFailedWithRevive, Action i_LevelFailed,
                                       Action i_PrevLevel, Action i_NextLevel, Action i_ResetLevel, Action i_ResetGame);
    /// Does nothing outside the debug mode, or for an unknown name.
    void TriggerShortcut(const std::string& i_Type);
    void ToggleGDPRScreen();

protected:
    void OnDisable() override;

    virtual void triggerShortcut(const std::string& i_Type);

private:
    Action m_OnSimulateLevelCompleted;
    Action m_OnSimulateLevelFailedWithRevive;
    Action m_OnSimulateLevelFailed;
    Action m_OnSimulatePrevLevel;
    Action m_OnSimulateNextLevel;
    Action m_OnSimulateResetLevel;
    Action m_OnSimulateResetGame;
};

class ShortcutsManager final : public ShortcutsManagerBase {};

} // namespace Cellblock
