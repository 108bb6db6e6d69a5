/*
 * Copies one prize's sprites and name into all the images and labels of a look, and switches the
 * badge, which Show hides until SetIsNew turns it on.
 */
#include "hub/welcome/StashUIGraphics.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Cellblock {

void StashUIGraphics::SetIsNew(bool i_IsNew) {
    if (m_New) m_New->SetActive(i_IsNew);
}

void StashUIGraphics::Show(const DayRewardsData::DayRewardData& i_Reward) {
    SetIsNew(false);
    for (const Ref<Image>& icon : Icons) icon->SetSprite(i_Reward.Icon);
    for (const Ref<Image>& background : IconBGs) background->SetSprite(i_Reward.BG);
    for (const Ref<Label>& title : Titles) title->SetText(i_Reward.Name);
}

} // namespace Cellblock
