#pragma once

#include "framework/Game.h"

#include <vector>

namespace Engine {
class RigidBody;
} // namespace Engine

namespace Cellblock {

/// A short-lived trigger volume that knocks bodies away from its centre.
class ExplosionTimeTrigger final : public Component {
public:
    float m_Time = 0.1f; ///< seconds left before its object is deactivated
    float m_Force = 6; ///< newton seconds
    std::vector<Ref<RigidBody>> m_IgnoreBodies;

protected:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& i_Other) override;
};

} // namespace Cellblock
