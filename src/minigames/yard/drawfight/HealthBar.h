#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// A bar over a fighter's head. Its fill is a transform whose x scale is the share left.
class HealthBar final : public Component {
public:
    Ref<SceneObject> m_Progress;

    float Progress() const { return m_Progress ? m_Progress->LocalScale().x : 0; }
    /// Kept within 0 and 1.
    void SetProgress(float i_Progress) {
        const Vec3 scale = m_Progress->LocalScale();
        m_Progress->SetLocalScale({Clamp01(i_Progress), scale.y, scale.z});
    }
};

} // namespace Cellblock
