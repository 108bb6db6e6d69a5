/*
 * Runs debug actions by name. The level and reset actions are callbacks handed in through
 * `SetGameManagerShortcutsEvents` and held until `OnDisable`; the others call the ads manager, the
 * GDPR screen or the debug configuration directly. Requests enter through `TriggerShortcut`, which
 * checks debug mode before the lookup.
 */
#include "tools/ShortcutsManager.h"

#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/GameConfig.h"
#include "framework/util/ExtensionMethods.h"
#include "services/ads/AdsManager.h"
#include "services/engagement/Screen_GDPR.h"
#include "tools/ShortcutsActions.h"

namespace Cellblock {

void ShortcutsManagerBase::SetGameManagerShortcutsEvents(Action i_LevelCompleted, Action i_LevelFailedWithRevive,
                                                         Action i_LevelFailed, Action i_PrevLevel, Action i_NextLevel,
                                                         Action i_ResetLevel, Action i_ResetGame) {
    // All seven are replaced together, so an empty argument clears the callback that was there.
    // The parameters share one type, so the compiler won't notice two that are swapped.
    m_OnSimulateLevelCompleted = std::move(i_LevelCompleted);
    m_OnSimulateLevelFailedWithRevive = std::move(i_LevelFailedWithRevive);
    m_OnSimulateLevelFailed = std::move(i_LevelFailed);
    m_OnSimulatePrevLevel = std::move(i_PrevLevel);
    m_OnSimulateNextLevel = std::move(i_NextLevel);
    m_OnSimulateResetLevel = std::move(i_ResetLevel);
    m_OnSimulateResetGame = std::move(i_ResetGame);
}

void ShortcutsManagerBase::OnDisable() {
    // Lets go of the callbacks and whatever they capture; they must be set again before the level
    // and reset actions can work.
    SetGameManagerShortcutsEvents({}, {}, {}, {}, {}, {}, {});
}

void ShortcutsManagerBase::TriggerShortcut(const std::string& i_Type) {
    if (GameConfig::Instance().Debug.DebugMode()) triggerShortcut(i_Type);
}

void ShortcutsManagerBase::ToggleGDPRScreen() {
    Screen_GDPR::ToggleGDPRScreen();
}

void ShortcutsManagerBase::triggerShortcut(const std::string& i_Type) {
    DebugVariablesEditor& debug = GameConfig::Instance().Debug;
    // Built anew at each call, so it holds the callbacks as they are now. The toggle may read
    // `ShowGameLoopButtons()`, which is also false outside debug mode, because `TriggerShortcut`
    // has already checked that mode.
    const std::pair<std::string_view, Action> actions[] = {
        {ShortcutsActions::LevelComplete, m_OnSimulateLevelCompleted},
        {ShortcutsActions::LevelFailedWithRevive, m_OnSimulateLevelFailedWithRevive},
        {ShortcutsActions::LevelFailed, m_OnSimulateLevelFailed},
        {ShortcutsActions::PrevLevel, m_OnSimulatePrevLevel},
        {ShortcutsActions::NextLevel, m_OnSimulateNextLevel},
        {ShortcutsActions::ResetLevel, m_OnSimulateResetLevel},
        {ShortcutsActions::ResetGame, m_OnSimulateResetGame},
        {ShortcutsActions::ToggleGameLoopButtons, [&] { debug.SetShowGameLoopButtons(!debug.ShowGameLoopButtons()); }},
        {ShortcutsActions::ShowBanner, [] { AdsManager::Instance().ShowBanner(); }},
        {ShortcutsActions::HideBanner, [] { AdsManager::Instance().HideBanner(); }},
        {ShortcutsActions::ToggleGDPRScreen, [this] { ToggleGDPRScreen(); }},
    };
    // The names are compared by content, and one that isn't in the table runs nothing.
    for (const auto& [name, action] : actions)
        if (name == i_Type) InvokeSafe(action);
}

} // namespace Cellblock
