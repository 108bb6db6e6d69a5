#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class NavAgent;
} // namespace Engine

namespace Cellblock {

class CharacterBase;

/// Walks a character to a target over the navigation mesh, turns it as the target faces, and calls back.
class NavMeshAgentMoveController final : public Component {
public:
    Ref<CharacterBase> m_Character;
    Ref<NavAgent> m_Agent;
    float m_RotationVelocity = 0; ///< degrees a second; must be set above 0

    /// A target off the mesh ends the walk where the path ends.
    void StartMove(Ref<SceneObject> i_Target, Action i_OnComplete = {});
    /// The callback does not run.
    void StopMove();

protected:
    void OnUpdate() override;

private:
    float m_DelayToCheck = 0; ///< seconds until arrival counts
    Ref<SceneObject> m_Target;
    Action m_OnComplete;
    Tween m_RotationTween;
};

} // namespace Cellblock
