#pragma once

#include "minigame/characters/CharacterWithSkin.h"

namespace Cellblock {

class TriggerGameObject;

/// A guard who keeps facing the player, and points him away when he comes near.
class GuardStopWay final : public CharacterWithSkin {
public:
    Ref<TriggerGameObject> m_Trigger; ///< the zone in which he points
    Ref<SceneObject> m_FollowLook; ///< the player, if still null at the first frame
    float m_LookLerpPower = 7; ///< per second

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void triggerUpdatedCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger, SceneObject& i_Target);
};

} // namespace Cellblock
