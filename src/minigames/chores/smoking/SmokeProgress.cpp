/*
 * Empties the bar when enabled, then shows each share that `CharacterPlayerDangerousSmoking`
 * reports through its static event, without needing a reference to the player.
 */
#include "minigames/chores/smoking/SmokeProgress.h"

#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

void SmokeProgress::OnEnable() {
    m_ProgressBar->SetProgress(0, false);
    Listen(
        CharacterPlayerDangerousSmoking::OnSmokeProgressUpdated,
        [this](CharacterPlayerDangerousSmoking&, float i_Progress) { m_ProgressBar->SetProgress(i_Progress, false); });
}

} // namespace Cellblock
