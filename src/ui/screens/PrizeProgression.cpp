/*
 * Dresses the widget for one prize, then fills its picture from one share to another while the
 * percentage follows. The picture's own fill is the one record of progress here: the text is read
 * back from it on each tween update. The caller's action travels with the tween and runs at its
 * end, after the last text update.
 */
#include "ui/screens/PrizeProgression.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void PrizeProgression::StartProgression(GameConstants::eItemType i_Item, float i_StartProgression,
                                        float i_FinishProgression, Action i_CompleteAction) {
    showItem(i_Item);
    // Set before the tween starts, so that the start value shows through the delay. With the
    // default times the end comes after 0.3 + 0.4 = 0.7 seconds.
    m_Progression->SetFillAmount(i_StartProgression);
    updateText();
    m_ProgressionTween = Tweens::Fill(*m_Progression, i_FinishProgression, m_TimeProgression)
                             .Delay(m_DelayProgression)
                             .Ease(eEase::OutSine)
                             .OnUpdate(*this, &PrizeProgression::updateText)
                             .OnComplete([this, action = std::move(i_CompleteAction)] {
                                 updateText();
                                 if (action) action();
                             });
}

void PrizeProgression::showItem(GameConstants::eItemType i_Item) {
    const auto& reward = GameConfig::Instance().Settings.DayRewards.GetDayRewardData(i_Item);
    m_RewardName->SetText(reward.Name);
    m_Progression->SetSprite(reward.Icon);
    m_ProgressionMask->SetSprite(reward.IconWhite);
    m_BG->SetSprite(reward.BG);
    if (m_SetNativeSize)
        for (const Ref<Image>& image : {m_Progression, m_BG, m_ProgressionMask}) image->SetNativeSize();
}

void PrizeProgression::updateText() {
    // Fills are fractions and the text wants whole percent: 0.456 shows as 46.
    m_ProgressionText->SetFormatText(RoundToInt(m_Progression->FillAmount() * 100));
}

} // namespace Cellblock
