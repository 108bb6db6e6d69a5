/*
 * Shows the configured pay whenever it is enabled, and on request runs the label from the old
 * amount to a new one in a routine.
 */
#include "ui/screens/MoneyReward.h"

#include "engine/animation/Animator.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void MoneyReward::OnEnable() {
    m_CoinAmount = GameConfig::Instance().Menus.DayCompleted.RewardMoney.MoneyAmount;
    m_Text->SetFormatText(m_CoinAmount);
}

void MoneyReward::StartAddCoinAnimation(int i_NewCoin) {
    StartRoutine(countUp(std::exchange(m_CoinAmount, i_NewCoin), i_NewCoin));
}

Routine MoneyReward::countUp(int i_From, int i_To) {
    m_Animator->SetBool(k_Attention, true);
    for (float time = 0; time < m_AddCoinTime;) {
        m_Text->SetFormatText(
            RoundToInt(Lerp(static_cast<float>(i_From), static_cast<float>(i_To), time / m_AddCoinTime)));
        time += Time::Delta();
        co_await NextFrame{};
    }
    m_Animator->SetBool(k_Attention, false);
    // The loop stops short of drawing the end value, so it is set here; a count time of zero skips
    // the loop and its division. From 100 to 300, the label reads 200 at half time.
    m_Text->SetFormatText(i_To);
}

} // namespace Cellblock
