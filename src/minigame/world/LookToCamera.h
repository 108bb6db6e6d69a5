#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Keeps its object's +z pointing at the main camera.
class LookToCamera final : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> m_Camera;
};

} // namespace Cellblock
