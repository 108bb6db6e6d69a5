/*
 * Shows an offered amount and gives the same amount to the sender that pays it out.
 */
#include "ui/screens/ClaimPanel.h"

#include "framework/collectables/CollectableSender.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void ClaimPanel::SetFormatText(int i_Amount) {
    if (m_Text) m_Text->SetFormatText(i_Amount);
    m_CoinsSender->Set(i_Amount);
}

void ClaimPanel::StartClaimAnimation(int i_CoinAmount, Action i_Action) {
    // Set again, since the claimed amount may differ from the one last shown.
    m_CoinsSender->Set(i_CoinAmount);
    m_CoinsSender->Send(std::move(i_Action));
}

} // namespace Cellblock
