/*
 * Splits an amount into coins that fly to a counter, launched one by one from a routine, while a
 * shared ledger keeps count of what has left and what has landed. SetCoins has to come before
 * SendCoins, which reads the amount from the stored field. When nothing can fly, the whole amount
 * is credited at once.
 */
#include "framework/collectables/CoinSender.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/collectables/CoinUpdater.h"
#include "framework/collectables/EarnCoinUI.h"
#include "framework/collectables/FlightLedger.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/screens/HUDManager.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

namespace {

void credit(int i_Amount) {
    StorageManager& storage = StorageManager::Instance();
    storage.SetCoinsAmount(storage.CoinsAmount() + i_Amount);
}

HapticsData haptics() {
    const HUDVariablesEditor::EarnObjectData& data = GameConfig::Instance().HUD.EarnObject;
    return {data.IsPlayHapticsOnReceive, data.ReceivedHaptics, data.EarningCompleteHaptics, data.HapticsCooldown};
}

} // namespace

void CoinSender::SetCoins(int i_CoinsAmount) {
    m_CoinsValue = i_CoinsAmount;
    show(i_CoinsAmount);
}

void CoinSender::SendCoins(Action i_CompleteCallback) {
    const auto& styles = GameConfig::Instance().HUD.EarnObject.EarnObjectUIAnimData;
    const EarnObjectUIAnimData& style = m_CoinSenderType == eCoinSenderType::Override
                                            ? m_EarnObjectUIAnimData
                                            : styles.GetOr(m_CoinSenderType, eCoinSenderType::Default);
    // The override counts only when a counter is set; otherwise the coins go to the HUD's default
    // target.
    RectTransform* target = m_IsOverrideTarget && m_CoinsTarget ? m_CoinsTarget->CoinMoveTarget()
                                                                : HUDManager::Instance().DefaultCoinsTarget();
    const int count = style.ModeData().CoinsNumber;

    // The count test also keeps the division below from dividing by zero.
    if (count < 1 || !target || !Object().IsActiveInHierarchy()) {
        credit(m_CoinsValue);
        if (m_IsDecreaseSendAmount) show(0);
        InvokeSafe(std::move(i_CompleteCallback));
        return;
    }

    // The share is a whole-number division: 10 coins over 3 icons give 3 each, 1 short of the
    // total, so the ledger gets the total as well.
    auto flight =
        std::make_shared<FlightLedger>(m_CoinsValue, count, m_CoinsValue / count, std::move(i_CompleteCallback));
    StartRoutine(emit(std::move(flight), style, target));
}

// The style is taken by value because the routine outlives the SendCoins call: the copy lives in
// the coroutine's frame across each wait.
Routine CoinSender::emit(std::shared_ptr<FlightLedger> i_Flight, EarnObjectUIAnimData i_Style,
                         Ref<RectTransform> i_Target) {
    const EarnObjectUIAnimData::AnimData& mode = i_Style.ModeData();
    // Each landing callback holds a share of the ledger, so the ledger lives on while coins are in
    // the air after the loop ends. The haptics are read on landing, not on sending.
    const auto land = [i_Flight](int i_Value) { return [i_Flight, i_Value] { i_Flight->Land(i_Value, haptics()); }; };

    while (i_Flight->HasIconsLeft()) {
        // Worked out before the icon is taken, so the curve is sampled at the share sent before
        // this coin.
        const float delay = mode.DelayBetweenCoins * mode.DelayBetweenCoinsCurve.Evaluate(i_Flight->ShareSent());
        const int cost = i_Flight->TakeIcon();
        if (m_IsDecreaseSendAmount) show(i_Flight->Unsent());

        if (SceneObject* object = PoolManager::Instance().Dequeue(ePoolType::CoinUI)) {
            object->SetParent(&i_Target->Object());
            EarnCoinUI& coin = object->Require<EarnCoinUI>();
            coin.SetCoinCost(cost);
            coin.Animate(*m_CoinIcon, *i_Target, i_Style, land(cost));
            m_EarnCoinUIDummy = coin;
        } else {
            // With no pooled object the cost is credited here and landed at once, so the ledger
            // still hears of this icon.
            credit(cost);
            land(cost)();
        }
        co_await Seconds{delay};
    }
}

void CoinSender::show(int i_Amount) {
    if (m_CoinText) m_CoinText->SetText(std::to_string(i_Amount));
}

} // namespace Cellblock
