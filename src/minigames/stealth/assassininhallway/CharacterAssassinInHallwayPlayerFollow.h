#pragma once

#include "minigame/characters/CharacterController.h"

#include <vector>

namespace Engine {
class NavAgent;
} // namespace Engine

namespace Cellblock {

/// A companion who keeps his place behind the player.
class CharacterAssassinInHallwayPlayerFollow final : public CharacterController {
public:
    Ref<SceneObject> m_Follow;
    Ref<NavAgent> m_Agent;
    float m_MinDistanceToFollow = 1; ///< metres from his place at which he sets off
    Ref<SceneObject> m_PlaceFollowTarget; ///< his place at the start; where he stands, if null
    std::vector<std::string> m_SkinNames;

    float MinDistanceFollowSqr() const { return m_MinDistanceToFollow * m_MinDistanceToFollow; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Vec3 m_DeltaFollow;
};

} // namespace Cellblock
