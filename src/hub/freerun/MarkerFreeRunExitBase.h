#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Marker;
class PlayerMoveController;
class TriggerGameObject;

/// A floor marker that ends a walk through the free run. It shows itself once the player has moved away from it, walks
/// him along its path when he steps on it, and then acts. It must sit outside the marker's own object.
class MarkerFreeRunExitBase : public Component {
public:
    Ref<Marker> m_Marker;
    Ref<PlayerMoveController> m_PlayerMoveController; ///< the scene's, if still null at the first frame
    float m_DistanceToShowMarker = 3.5f; ///< metres

protected:
    void OnEnable() override;
    void OnStart() override;

    /// What the exit does once the player has walked its path.
    virtual void exit() = 0;

private:
    Routine showWhenClear();
    void triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
};

} // namespace Cellblock
