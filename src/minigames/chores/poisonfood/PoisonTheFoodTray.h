#pragma once

#include "framework/Game.h"

namespace Cellblock {

class NewParentAnimation;
class PoisonTheFoodFood;
class PoisonTheFoodSauce;

/// A prisoner's tray: what lies on it, and whether it has been poisoned.
class PoisonTheFoodTray final : public Component {
public:
    struct ThrowAnimationData {
        float Velocity = 4; ///< metres a second
        float Power = 0.8f; ///< metres of the jump's height
    };

    Ref<Cellblock::NewParentAnimation> NewParentAnimation;
    Ref<SceneObject> FoodPosition; ///< where a food sits
    Ref<SceneObject> SausePosition; ///< where a bottle is held to pour, upside down
    Ref<PoisonTheFoodFood> Food;
    Ref<PoisonTheFoodSauce> Sauce; ///< the last one poured over a food
    bool IsHavePoison = false;
    ThrowAnimationData m_ThrowAnimationData;

    /// Flings the tray onto the target, which becomes its parent.
    void StartThrowAnimation(SceneObject& i_Target);
};

} // namespace Cellblock
