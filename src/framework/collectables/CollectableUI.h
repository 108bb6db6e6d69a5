#pragma once

#include "engine/tween/Tween.h"
#include "framework/collectables/ReceiveAnimData.h"
#include "framework/collectables/SendAnimData.h"
#include "framework/collectables/eCollectableType.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// A pooled icon: it carries an amount to a counter, or splashes out of one. Either way it returns to its pool.
class CollectableUI final : public Component {
public:
    eCollectableType m_CollectableType = eCollectableType::Coin;
    Ref<Image> m_Image; ///< on this object
    int Value = 0; ///< the amount it carries

    /// An icon from the pool, under the parent and placed over the spawn; null when the pool has none to give.
    static CollectableUI* Spawn(RectTransform& i_Parent, const RectTransform& i_Spawn);

    eCollectableType CollectableType() const { return m_CollectableType; }
    /// Stops whatever it was doing and covers the rectangle, upright and opaque.
    void Initialize(const RectTransform& i_OriginalTransform);
    /// Flies to the target, credits `Value` and calls back.
    void Send(const RectTransform& i_TargetTransform, const SendAnimData& i_Style, Action i_CompleteMoveCallback);
    /// Splashes outwards. It credits nothing.
    void Receive(const ReceiveAnimData::BurstAnimData& i_AnimData);

private:
    void OnSendComplete();
    /// Back to the pool.
    void OnReceiveComplete();

    Action m_MoveCompleteCallback;
    Tween m_AnimSequence;
};

} // namespace Cellblock
