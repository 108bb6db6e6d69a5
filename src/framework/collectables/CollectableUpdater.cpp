/*
 * Mirrors a stored amount on a counter. `OnEnable` subscribes to storage and shows the present
 * amount; from then on each change of its own type updates the number and may start a routine that
 * splashes icons from the counter. One burst routine runs at a time, held in `m_Burst`.
 */
#include "framework/collectables/CollectableUpdater.h"

#include "engine/ui/RectTransform.h"
#include "framework/collectables/CollectableUI.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void CollectableUpdater::OnEnable() {
    CollectableContainer::OnEnable();
    Listen(StorageManager::OnCollectableAmountChanged, &CollectableUpdater::amountChangedCallback);
    // Catches up with changes made while the counter was disabled, without the punch that a live
    // change may bring.
    SetCollectableValue(StorageManager::Instance().GetCollectable(m_CollectableType), false);
}

void CollectableUpdater::amountChangedCallback(eCollectableType i_Type, int i_Change, int i_Amount) {
    if (i_Type != m_CollectableType) return;

    const ReceiveAnimData& style = GameConfig::Instance().HUD.CollectableData.ReceiveStyle(m_ReceiverType);
    SetCollectableValue(i_Amount, style.IsPunchIconScale);

    // Stops the previous burst from spawning more, so quick changes don't pile up. Icons already
    // out finish their own splash.
    m_Burst.Stop();
    const ReceiveAnimData& bursts = m_IsOverrideAnimData ? m_OverrideAnimData : style;
    // Whether to splash is decided by the named style even when the override is on; the override
    // supplies just the burst record.
    if (i_Change > 0 && style.isShowIncrease()) m_Burst = StartRoutine(burst(bursts.IncreaseAnimMode, i_Change));
    if (i_Change < 0 && style.isShowDecrease()) m_Burst = StartRoutine(burst(bursts.DecreaseAnimMode, -i_Change));
}

Routine CollectableUpdater::burst(ReceiveAnimData::BurstAnimData i_Data, int i_Amount) {
    // At least one icon marks any change: at a cost of 10, a change of 25 gives 2 icons and a
    // change of 4 gives 1. A cost of 0 also gives 1.
    const int count = i_Data.ItemCost > 0 ? std::max(i_Amount / i_Data.ItemCost, 1) : 1;
    for (int index = 0; index < count; ++index) {
        if (CollectableUI* icon = CollectableUI::Spawn(*m_MoveTarget, *m_MoveTarget)) icon->Receive(i_Data);
        const float delay =
            i_Data.DelayBetween * i_Data.DelayCurve.Evaluate(static_cast<float>(index) / static_cast<float>(count));
        if (delay != 0) co_await Seconds{delay};
    }
}

} // namespace Cellblock
