/*
 * Keeps the description card hidden until the list raises an item type, then looks up that prize,
 * fills the card and shows it last, once its contents are in place. The back button plays the
 * card's hide animation.
 */
#include "hub/welcome/StashUIRootController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hub/room/Prizes.h"
#include "hub/welcome/StashUIController.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void StashUIRootController::OnEnable() {
    m_DescriptionData.Root->Object().SetActive(false);
    Listen(m_DescriptionData.BackButton->OnClick, [this] { m_DescriptionData.Root->StartHideAnimationAndDisable(); });
    Listen(m_StashUIController->OnDownToDescription, &StashUIRootController::describeCallback);
}

void StashUIRootController::describeCallback(GameConstants::eItemType i_Item) {
    const DayRewardsData::DayRewardData& prize = Prizes().GetDayRewardData(i_Item);
    const DescriptionData& card = m_DescriptionData;
    card.Icon->SetSprite(prize.Icon);
    // The sprite has to be assigned first, because the native size is taken from it.
    card.Icon->SetNativeSize();
    card.IconBG->SetSprite(prize.BG);
    card.IconBG->SetNativeSize();
    card.Description->SetText(prize.Description);
    card.Root->Object().SetActive(true);
}

} // namespace Cellblock
