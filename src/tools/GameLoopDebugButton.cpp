/*
 * Turns a press of a debug button into a named shortcut. The button's `m_Type` picks the name, and
 * `ShortcutsManager` looks up what that name runs, dropping the request when debug mode is off.
 */
#include "tools/GameLoopDebugButton.h"

#include "framework/widgets/ExtendedButton.h"
#include "tools/ShortcutsActions.h"
#include "tools/ShortcutsManager.h"

namespace Cellblock {
namespace {

// With no `default` label, a compiler can warn when a new enumerator lacks a case. A new type also
// needs its action in the manager's table, or its button does nothing.
const char* actionOf(eGameLoopDebugType i_Type) {
    switch (i_Type) {
    case eGameLoopDebugType::Complete: return ShortcutsActions::LevelComplete;
    case eGameLoopDebugType::FailedWithRevive: return ShortcutsActions::LevelFailedWithRevive;
    case eGameLoopDebugType::Failed: return ShortcutsActions::LevelFailed;
    case eGameLoopDebugType::PrevLevel: return ShortcutsActions::PrevLevel;
    case eGameLoopDebugType::NextLevel: return ShortcutsActions::NextLevel;
    case eGameLoopDebugType::ResetLevel: return ShortcutsActions::ResetLevel;
    case eGameLoopDebugType::ResetGame: return ShortcutsActions::ResetGame;
    case eGameLoopDebugType::ToggleGDPR: return ShortcutsActions::ToggleGDPRScreen;
    }
    return "";
}

} // namespace

void GameLoopDebugButton::OnEnable() {
    Listen(m_Button->onDown, &GameLoopDebugButton::Click);
}

void GameLoopDebugButton::Click() {
    ShortcutsManager::Instance().TriggerShortcut(actionOf(m_Type));
}

} // namespace Cellblock
