#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Keeps its object where another one is, without turning with it.
class FollowPosition final : public Component {
public:
    Ref<SceneObject> m_Follow;

protected:
    void OnLateUpdate() override {
        if (m_Follow) Object().SetPosition(m_Follow->Position());
    }
};

} // namespace Cellblock
