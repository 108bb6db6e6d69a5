#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Marker;
class PlayerMoveController;
class TriggerGameObject;

/// A marker at a door to a room that stands elsewhere in the set: once the player stops on it, he is walked into the
/// door, and behind the fade he comes out at the far side. Walking over it on the way elsewhere takes him nowhere. It
/// shows once he has stepped away from it.
class MarkerDoorway final : public Component {
public:
    Ref<Marker> m_Marker;
    Ref<SceneObject> m_FarSide; ///< where he comes out, facing the way he goes on
    Ref<PlayerMoveController> m_PlayerMoveController; ///< the scene's, if still null at the first frame
    float m_DistanceToShowMarker = 2; ///< metres
    float m_CoverTime = 0.3f; ///< real seconds of the fade
    float m_StopSpeed = 0.6f; ///< metres a second under which he counts as stopped
    float m_StopTime = 0.4f; ///< seconds that he must stay stopped on it

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine showWhenClear();
    Routine waitForStop();
    void triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger, SceneObject& i_Target);
    void walkedInCallback();
    void coveredCallback();

    RoutineHandle m_WaitForStop;
};

} // namespace Cellblock
