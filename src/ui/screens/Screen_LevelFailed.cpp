/*
 * Restarts the lost mission on a tap, by way of a full game reset.
 */
#include "ui/screens/Screen_LevelFailed.h"

#include "engine/ui/Button.h"
#include "framework/core/GameManager.h"

namespace Cellblock {

void Screen_LevelFailed::OnEnable() {
    MenuScreenBaseV2::OnEnable();
    Listen(m_TapToRestart->OnClick, &Screen_LevelFailed::OnTapToRestart);
}

void Screen_LevelFailed::OnTapToRestart() {
    // Raised first, so that the flag is already set while the reset runs.
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
}

} // namespace Cellblock
