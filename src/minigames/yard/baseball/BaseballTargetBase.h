#pragma once

#include "framework/Game.h"

#include <vector>

namespace Engine {
class Collider;
} // namespace Engine

namespace Cellblock {

/// Something that a batted ball can hit. Good ones must all go down; a Bad one must not be touched.
class BaseballTargetBase : public Component {
public:
    enum class eTargetType { Good, Neutral, Bad };

    eTargetType m_TargetType = eTargetType::Good;
    std::vector<Ref<Collider>> m_Colliders; ///< what the reticle and the ball find it by
    Ref<SceneObject> m_Marker; ///< optional; shown over a Good one only

    eTargetType TargetType() const { return m_TargetType; }
    bool IsDie() const { return m_IsDie; }

    /// Knocks it down; it can no longer be aimed at.
    virtual void Hit();
    /// Stands it up again.
    virtual void Reset();
    void UpdateMarker();
    bool HaveCollider(const Collider& i_Collider) const;

protected:
    bool m_IsDie = false;
};

} // namespace Cellblock
