#pragma once

#include "minigame/characters/CharacterWithSkin.h"

namespace Engine {
class NavAgent;
} // namespace Engine

namespace Cellblock {

/// Someone who trails a target over the navigation mesh.
class CharacterFollowToPlayer final : public CharacterWithSkin {
public:
    Ref<SceneObject> m_Target;
    Ref<NavAgent> m_NavMeshAgent;
    float m_MinDistanceToFollow = 0.5f; ///< metres
    Ref<SceneObject> m_NewParent; ///< optional; takes the character over two frames after its first
    bool m_IsFollowWorks = true;

    /// Also disables the agent, so that a scripted walk can take over.
    void StopFollow();

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Routine changeParent();
};

} // namespace Cellblock
