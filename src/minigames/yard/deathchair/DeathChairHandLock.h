#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
}

namespace Cellblock {

/// A lock on the chair's arm that breaks after the configured number of hits.
class DeathChairHandLock final : public Component {
public:
    static constexpr const char* k_Hit = "Hit"; ///< the animator's trigger

    Ref<Engine::Animator> m_Animator; ///< may be null
    Ref<SceneObject> m_Simple; ///< the whole lock
    Ref<SceneObject> m_Break; ///< the broken one

    int HitCount() const { return m_HitCount; }
    bool IsCompleted() const;
    /// One tap on it: it shakes, or breaks on the last.
    void Hit();

private:
    int m_HitCount = 0;
};

} // namespace Cellblock
