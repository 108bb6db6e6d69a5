/*
 * Presents one prize through three alternative looks and lets the player claim it for a video.
 * Init must come first, because refresh() reads the record without a check. A claim goes through
 * the welcome screen's popup, writes to the record and then redraws the entry.
 */
#include "hub/welcome/StashUIContainer.h"

#include "hub/room/Prizes.h"
#include "hub/welcome/PopupYesNo.h"
#include "hub/welcome/Screen_Welcome.h"
#include "hub/welcome/StashUIGraphics.h"

namespace Cellblock {

void StashUIContainer::Init(const DayRewardsData::DayRewardData& i_Reward, DownToDescriptionEvent i_DownToDescription) {
    m_DayRewardData = &i_Reward;
    m_DownToDescriptionEvent = std::move(i_DownToDescription);
    refresh();
}

void StashUIContainer::DownClaim() {
    const auto* screen = Scene::Find<Screen_Welcome>();
    if (!m_DayRewardData || !screen || !screen->PopupYesNo()) return;
    // The record is captured apart from the entry, so the claim is still written if the entry has
    // gone by the time the video ends.
    const Action claim = [entry = Ref<StashUIContainer>(*this), prize = m_DayRewardData] {
        prize->SetClaimed(true);
        prize->SetWasClaimAnimation(true);
        if (entry) entry->refresh();
    };
    screen->PopupYesNo()->OfferVideo(k_GetStashRVTitle, k_RVText,
                                     GameConstants::eRVPlacement::StashWelcomeRoom_ClaimPrizeRV, claim);
}

void StashUIContainer::DownToDescription() {
    if (m_DownToDescriptionEvent && m_DayRewardData) m_DownToDescriptionEvent(m_DayRewardData->ItemType);
}

void StashUIContainer::refresh() {
    const DayRewardsData::DayRewardData& prize = *m_DayRewardData;
    // Claimed is tested first, so a won prize shows as open even if it would also pass the claim
    // test.
    const Ref<StashUIGraphics> shown = prize.Claimed()                             ? m_Open
                                       : Prizes().IsCanClaimInWelcomeScreen(prize) ? m_CanClaim
                                                                                   : m_Close;
    for (StashUIGraphics* look : {m_Close, m_Open, m_CanClaim}) {
        look->Show(prize);
        look->Object().SetActive(look == shown.Get());
    }
    // Claimed with its animation still to come counts as new; a claim made through DownClaim sets
    // both flags, so it does not.
    m_Open->SetIsNew(prize.Claimed() && !prize.WasClaimAnimation());
}

} // namespace Cellblock
