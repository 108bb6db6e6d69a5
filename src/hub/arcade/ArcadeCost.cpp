/*
 * Writes the configured price into the text on enabling, so a changed setting shows at the next
 * enabling.
 */
#include "hub/arcade/ArcadeCost.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void ArcadeCost::OnEnable() {
    m_FormattedText->SetFormatText(GameConfig::Instance().Settings.ArcadeMachine.Cost);
}

} // namespace Cellblock
