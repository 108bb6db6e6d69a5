/*
 * Clears its child objects and instantiates one entry for each configured day reward, giving each
 * a callback that passes the entry's item type on through the list's single event.
 */
#include "hub/welcome/StashUIController.h"

#include "hub/room/Prizes.h"
#include "hub/welcome/StashUIContainer.h"
#include "minigame/world/ExtensionMethodsV2.h"

namespace Cellblock {

void StashUIController::OnEnable() {
    ExtensionMethodsV2::RemoveAllChild(Object());
    for (const DayRewardsData::DayRewardData& prize : Prizes().m_DayRewards)
        Instantiate(m_EntryTemplate, &Object()).Init(prize, [this](GameConstants::eItemType i_Item) {
            OnDownToDescription.Raise(i_Item);
        });
}

void StashUIController::OnDisable() {
    Prizes().ClearGoToClaimAnimation();
}

} // namespace Cellblock
