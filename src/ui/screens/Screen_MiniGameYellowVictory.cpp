/*
 * Offers the same win as a plain or a multiplied claim and closes once the coins of the chosen one
 * have arrived. Both buttons share `m_InputWorks`, so a win is paid once per opening.
 */
#include "ui/screens/Screen_MiniGameYellowVictory.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/RewardFlow.h"

namespace Cellblock {

void Screen_MiniGameYellowVictory::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_ClaimRV->OnClick, &Screen_MiniGameYellowVictory::downClaimRV);
    Listen(m_ClaimSimple->OnClick, &Screen_MiniGameYellowVictory::downClaimSimple);
}

void Screen_MiniGameYellowVictory::Open() {
    Screen_MiniGameBase::Open();
    m_InputWorks = true;
    m_SimpleClaimPanel->SetFormatText(CoinsAmountSimple());
    m_RVClaimPanel->SetFormatText(CoinsAmountRV());
    m_CollectRVMultText->SetFormatText(CoinsRVMult());
    m_ClaimSimple->Object().SetActive(false);
    // A timer left from an earlier opening would bring the plain claim up too soon.
    m_LateButton.Kill();
    m_LateButton = Tweens::After(*this, TimeToShowNoThanks(), [this] { m_ClaimSimple->Object().SetActive(true); });
}

void Screen_MiniGameYellowVictory::downClaimSimple() {
    if (std::exchange(m_InputWorks, false)) claim(CoinsAmountSimple(), *m_SimpleClaimPanel);
}

void Screen_MiniGameYellowVictory::downClaimRV() {
    // Input is shut before the video starts, which blocks the plain claim too, and comes back only
    // if the video brings no reward.
    if (!std::exchange(m_InputWorks, false)) return;
    const Ref self(*this);
    AdsManager::Instance().ShowRewardVideo(
        GameConstants::eRVPlacement::YardPlayShellClaim,
        [self] { self->claim(CoinsAmountRV(), *self->m_RVClaimPanel); }, [self] { self->m_InputWorks = true; });
}

void Screen_MiniGameYellowVictory::claim(int i_Amount, ClaimPanel& i_Panel) {
    // Closing waits for the end of the coin animation, and the event goes out first, while the
    // screen is still open.
    i_Panel.StartClaimAnimation(i_Amount, [self = Ref(*this)] {
        OnClaimCompleted.Raise();
        self->Close();
    });
}

} // namespace Cellblock
