/*
 * Splits an amount into icons and sends them off one by one, or credits it on the spot when no
 * flight is possible. `send` works out the number of icons and the value of each, then opens a
 * `FlightLedger` and starts `emit`. That routine books each icon out of the ledger, and each
 * landing books its value back in, which is how the end of the flight is noticed.
 */
#include "framework/collectables/CollectableSenderBase.h"

#include "engine/ui/RectTransform.h"
#include "framework/collectables/CollectableUI.h"
#include "framework/collectables/CollectableUpdater.h"
#include "framework/collectables/FlightLedger.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

void CollectableSenderBase::send(eCollectableType i_Type, int i_Amount, const SendAnimData& i_Style,
                                 RectTransform& i_Spawn, CollectableUpdater* i_Counter, Action i_CompleteCallback) {
    const SendAnimData::BaseAnimData& mode = i_Style.ModeData();
    int iconCount = mode.SendAmount;
    // Whole item costs make the icons: 25 at a cost of 10 gives 2, while 7 gives 0 and takes the
    // immediate path below. A cost of 0 also gives 0, which avoids a division by zero.
    if (!mode.IsSpecificAmount) iconCount = mode.ItemCost > 0 ? i_Amount / mode.ItemCost : 0;
    RectTransform* target = i_Counter ? i_Counter->MoveTarget() : nullptr;

    if (iconCount < 1 || !target || !Object().IsActiveInHierarchy()) {
        StorageManager::Instance().AddCollectable(i_Type, i_Amount);
        onIconSent(0);
        InvokeSafe(std::move(i_CompleteCallback));
        return;
    }

    // Integer division may leave a remainder, which the ledger gives to the last icon: 10 over 4
    // icons goes out as 2, 2, 2 and 4.
    const int iconValue = mode.IsSpecificAmount ? i_Amount / iconCount : mode.ItemCost;
    auto flight = std::make_shared<FlightLedger>(i_Amount, iconCount, iconValue, std::move(i_CompleteCallback));
    StartRoutine(emit(i_Type, std::move(flight), i_Style, i_Spawn, target));
}

// The style is taken by value because the routine outlives the call that started it; `mode` refers
// into that copy.
Routine CollectableSenderBase::emit(eCollectableType i_Type, std::shared_ptr<FlightLedger> i_Flight,
                                    SendAnimData i_Style, Ref<RectTransform> i_Spawn, Ref<RectTransform> i_Target) {
    const SendAnimData::BaseAnimData& mode = i_Style.ModeData();
    // Each callback shares ownership of the ledger, so the account lasts until the last icon has
    // landed, even if the routine has ended.
    const auto land = [i_Flight](int i_Value) {
        return [i_Flight, i_Value] { i_Flight->Land(i_Value, GameConfig::Instance().HUD.CollectableData.Haptics); };
    };

    while (i_Flight->HasIconsLeft()) {
        // Read before `TakeIcon` raises the share, so that the first icon evaluates the curve at
        // 0. Four icons read it at 0, 0.25, 0.5 and 0.75.
        const float delay = mode.DelayBetween * mode.DelayCurve.Evaluate(i_Flight->ShareSent());
        const int value = i_Flight->TakeIcon();
        onIconSent(i_Flight->Unsent());

        if (CollectableUI* icon = CollectableUI::Spawn(*i_Target, *i_Spawn)) {
            icon->Value = value;
            icon->Send(*i_Target, i_Style, land(value));
        } else {
            // With no icon to carry it, the share is credited and landed here; otherwise the
            // ledger would never reach the full amount and the callback would not run.
            StorageManager::Instance().AddCollectable(i_Type, value);
            land(value)();
        }
        // A delay of 0 skips the wait altogether, so the next icon leaves in the same pass.
        if (delay != 0) co_await Seconds{delay};
    }
}

} // namespace Cellblock
