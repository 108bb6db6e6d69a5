#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

/// A round sign on the floor that the player walks onto to start something.
class Marker final : public Component {
public:
    float m_HideTime = 0.25f; ///< seconds to show or hide
    Ref<TriggerGameObject> m_Trigger;
    Ref<SceneObject> m_Target; ///< the point or path that the player is then walked to

    Ref<TriggerGameObject> Trigger() const { return m_Trigger; }
    Ref<SceneObject> Target() const { return m_Target; }

    void Show();
    /// Sinks into the floor, then deactivates its object.
    void Hide();

private:
    Tween m_HideShowTween;
};

} // namespace Cellblock
