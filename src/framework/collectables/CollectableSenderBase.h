#pragma once

#include "framework/collectables/SendAnimData.h"
#include "framework/collectables/eCollectableType.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

class CollectableUpdater;
class FlightLedger;

/// Flies an amount to a counter as pooled icons, each of which credits its share as it lands. When the sender is
/// deactivated no more icons leave, but those in the air still land.
class CollectableSenderBase : public Component {
protected:
    /// With no counter, or an amount that makes no icon, it credits and calls back at once.
    void send(eCollectableType i_Type, int i_Amount, const SendAnimData& i_Style, RectTransform& i_Spawn,
              CollectableUpdater* i_Counter, Action i_CompleteCallback);
    /// An icon has left; `i_Unsent` is the amount still to go.
    virtual void onIconSent(int /*i_Unsent*/) {}

private:
    Routine emit(eCollectableType i_Type, std::shared_ptr<FlightLedger> i_Flight, SendAnimData i_Style,
                 Ref<RectTransform> i_Spawn, Ref<RectTransform> i_Target);
};

} // namespace Cellblock
