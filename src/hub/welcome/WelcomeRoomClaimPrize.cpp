/*
 * Shows, hides and fills the banner from the state of the prizes. Everything runs through refresh,
 * which reads the claimable prize and the count afresh, so whatever changes the visibility flags
 * or claims a prize has to call it afterwards. Claiming one goes through the video popup, while
 * several send the player to the vault.
 */
#include "hub/welcome/WelcomeRoomClaimPrize.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/util/Bound.h"
#include "hub/room/FirstEnterToRoom.h"
#include "hub/room/Prizes.h"
#include "hub/room/Room.h"
#include "hub/welcome/PopupYesNo.h"
#include "hub/welcome/StashUIContainer.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void WelcomeRoomClaimPrize::SetIsCanShow(bool i_IsCanShow) {
    m_IsCanShow = i_IsCanShow;
    refresh();
}

void WelcomeRoomClaimPrize::OnEnable() {
    m_IsFirstRoom = false;
    Listen(FirstEnterToRoom::OnStateUpdated, &WelcomeRoomClaimPrize::firstEnterCallback);
    Listen(m_ClaimOneButton->OnClick, &WelcomeRoomClaimPrize::claimOneCallback);
    Listen(m_ClaimFewButton->OnClick, &WelcomeRoomClaimPrize::claimFewCallback);
    refresh();
}

void WelcomeRoomClaimPrize::refresh() {
    m_Reward = Prizes().GetCanClaimInWelcomeScreen();
    m_Root->SetActive(m_Reward && m_IsCanShow && !m_IsFirstRoom);
    const int count = Prizes().GetCanClaimInWelcomeScreenCount();
    m_CountText->SetText(std::to_string(count));
    // Just one of the two objects is active for any count: 1 gives the single claim, 2 the way to
    // the vault.
    m_ClaimFew->SetActive(count > 1);
    m_ClaimOne->SetActive(count <= 1);
}

void WelcomeRoomClaimPrize::firstEnterCallback(FirstEnterToRoom&, bool i_IsShown) {
    m_IsFirstRoom = i_IsShown;
    refresh();
}

void WelcomeRoomClaimPrize::claimOneCallback() {
    if (!m_Reward || !m_PopupRV) return;
    // The prize is captured by value, since a refresh while the popup is open may change m_Reward,
    // and the one to mark as claimed is the one that was offered.
    const Action claim = Bound(*this, [this, prize = m_Reward] {
        prize->SetClaimed(true);
        refresh();
        if (Room* room = Scene::Find<Room>()) room->StartCheckStash(m_DelayToStartStashAnimation);
    });
    m_PopupRV->OfferVideo(StashUIContainer::k_GetStashRVTitle, StashUIContainer::k_RVText,
                          GameConstants::eRVPlacement::WelcomeRoom_ClaimPrizeRV, claim, m_SimpleRoot);
}

void WelcomeRoomClaimPrize::claimFewCallback() {
    if (Room* room = Scene::Find<Room>()) room->GotoStash();
}

} // namespace Cellblock
