#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"

namespace Cellblock {

class TriggerGameObject;

/// A sliding door that stands open while the player is in its trigger.
class BasicRoomDoor final : public Component {
public:
    struct HapticData {
        HapticDataV2 Open, Close;
    };

    Ref<TriggerGameObject> m_Trigger;
    Ref<SceneObject> m_Root; ///< the leaf
    Ref<SceneObject> m_Path; ///< the closed position; its children lead, in order, to the open one
    float m_Velocity = 5; ///< metres a second
    HapticData m_HapticData;

    void Open() { updateState(true); }

protected:
    void OnEnable() override;
    void OnDisable() override { m_MoveTweens.Kill(); }

private:
    void triggerUpdatedCallback(TriggerGameObject&, bool i_IsHaveTriger, SceneObject&) { updateState(i_IsHaveTriger); }
    void updateState(bool i_IsHaveTriger);

    TweenSequence m_MoveTweens;
};

} // namespace Cellblock
