#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A trigger volume that watches one object, and reports only the changes between empty and occupied. Colliders on
/// the target's children do not count.
class TriggerGameObject final : public Component {
public:
    /// The trigger, whether the target is now inside, and the target.
    using TriggerUpdatedEvent = Event<TriggerGameObject&, bool, SceneObject&>;
    TriggerUpdatedEvent OnTriggerUpdated;

    Ref<SceneObject> m_Target; ///< the player, if still null at the first frame

    bool IsHaveTrigger() const { return m_TriggerCount > 0; }

protected:
    void OnStart() override;
    void OnDisable() override { m_TriggerCount = 0; }
    void OnTriggerEnter(Collider& i_Other) override { checkAndAddTrigger(i_Other, 1); }
    void OnTriggerExit(Collider& i_Other) override { checkAndAddTrigger(i_Other, -1); }

private:
    void checkAndAddTrigger(const Collider& i_Other, int i_Add);

    int m_TriggerCount = 0;
};

} // namespace Cellblock
