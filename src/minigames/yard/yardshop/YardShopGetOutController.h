#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

class SimpleShowHIdeObject;
class TriggerGameObject;
class YardShopSeller;

/// Sends away from the stall a player who has no gang card: the seller turns to him, waves him off under a bubble,
/// and turns back.
class YardShopGetOutController final : public Component {
public:
    Ref<TriggerGameObject> m_Trigger;
    Ref<YardShopSeller> m_Seller;
    Ref<SimpleShowHIdeObject> m_EmojiBuble;
    float m_Time = 2; ///< seconds that the refusal lasts

    bool IsRefusing() const { return m_AnimationTweens.IsAlive(); }

protected:
    void OnEnable() override;

private:
    void triggerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);

    TweenSequence m_AnimationTweens;
};

} // namespace Cellblock
