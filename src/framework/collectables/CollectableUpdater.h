#pragma once

#include "framework/collectables/CollectableContainer.h"
#include "framework/collectables/ReceiveAnimData.h"
#include "framework/collectables/eCollectableType.h"

#include <string>

namespace Cellblock {

/// A counter that follows a stored amount, and splashes icons when it changes.
class CollectableUpdater final : public CollectableContainer {
public:
    eCollectableType m_CollectableType = eCollectableType::Coin;
    std::string m_ReceiverType = "Default"; ///< the name of the style
    bool m_IsOverrideAnimData = false; ///< replaces only the style's two burst records
    ReceiveAnimData m_OverrideAnimData;

    eCollectableType CollectableType() const { return m_CollectableType; }

protected:
    void OnEnable() override;

private:
    void amountChangedCallback(eCollectableType i_Type, int i_Change, int i_Amount);
    Routine burst(ReceiveAnimData::BurstAnimData i_Data, int i_Amount);

    RoutineHandle m_Burst;
};

} // namespace Cellblock
