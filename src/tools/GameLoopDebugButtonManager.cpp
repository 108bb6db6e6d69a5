/*
 * Sets the visibility of the debug buttons anew at each update, from the game's state, the
 * configuration and its own fold flag.
 */
#include "tools/GameLoopDebugButtonManager.h"

#include "engine/ui/Button.h"
#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameManager.h"

namespace Cellblock {

void GameLoopDebugButtonManager::OnEnable() {
    Listen(SwitchButtonsState->OnClick, [this] { m_ShowButtons = !m_ShowButtons; });
    // Changes the shared configuration, not the objects; the next `OnUpdate` finds the switch off
    // and hides them.
    Listen(HideButton->OnClick, [] { GameConfig::Instance().Debug.SetShowGameLoopButtons(false); });
}

void GameLoopDebugButtonManager::OnUpdate() {
    const eGameState state = GameManager::Instance().GameState;
    const bool isVisible = (state == eGameState::Playing || state == eGameState::Idle) &&
                           GameConfig::Instance().Debug.ShowGameLoopButtons();
    SwitchButtonsState->Object().SetActive(isVisible);
    HideButton->Object().SetActive(isVisible);
    // `m_ShowButtons` is left alone while the tool is hidden, so the row comes back folded or
    // unfolded as it was.
    ButtonsParent->SetActive(isVisible && m_ShowButtons);
}

} // namespace Cellblock
