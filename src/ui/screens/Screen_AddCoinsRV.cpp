/*
 * Runs one offer of coins for a video. `Open` arms the claim and starts the timer for the decline
 * button; a watched video plays the claim animation, whose end closes the screen. Both buttons
 * draw on the one flag `m_ClaimWorks`, so whichever is pressed first shuts out the other.
 */
#include "ui/screens/Screen_AddCoinsRV.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/RewardFlow.h"

namespace Cellblock {

void Screen_AddCoinsRV::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_Claim->OnClick, &Screen_AddCoinsRV::downClaim);
    Listen(m_NoThanks->OnClick, &Screen_AddCoinsRV::downNoThanks);
}

void Screen_AddCoinsRV::SetData(std::string i_Title, int i_CoinsAmount, GameConstants::eRVPlacement i_RVPlacement) {
    m_Title->SetText(std::move(i_Title));
    m_CoinsAmount = i_CoinsAmount;
    m_RVPlacement = i_RVPlacement;
    m_Panel->SetFormatText(i_CoinsAmount);
}

void Screen_AddCoinsRV::Open() {
    Screen_MiniGameBase::Open();
    m_ClaimWorks = true;
    m_NoThanks->Object().SetActive(false);
    // A timer left from an earlier opening would otherwise show the button too soon in this one.
    m_LateButton.Kill();
    m_LateButton = Tweens::After(*this, TimeToShowNoThanks(), [this] { m_NoThanks->Object().SetActive(true); });
}

void Screen_AddCoinsRV::downClaim() {
    if (!std::exchange(m_ClaimWorks, false)) return;
    const Ref self(*this);
    AdsManager::Instance().ShowRewardVideo(
        m_RVPlacement, [self] { self->m_Panel->StartClaimAnimation(self->m_CoinsAmount, [self] { self->Close(); }); },
        [self] { self->m_ClaimWorks = true; });
}

void Screen_AddCoinsRV::downNoThanks() {
    if (std::exchange(m_ClaimWorks, false)) Close();
}

} // namespace Cellblock
