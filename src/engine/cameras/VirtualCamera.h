#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// What a camera shows.
struct CameraView {
    Engine::Pose Pose;
    float FieldOfView = 60;
};

/// A point of view that the CameraBrain can take. Of those enabled, the one of the highest priority is live, and among
/// equals the one enabled last.
class VirtualCamera final : public Component {
public:
    float m_FieldOfView = 60; ///< vertical, degrees
    Ref<SceneObject> m_Follow;
    Vec3 m_FollowOffset; ///< metres, along the world's axes
    float m_FollowDamping = 0; ///< seconds to close most of the gap; 0 follows rigidly
    Ref<SceneObject> m_LookAt;
    Vec3 m_LookAtOffset; ///< metres, along the world's axes
    std::optional<float> m_BlendTime; ///< seconds for the blend to this camera, in place of the brain's
    int m_Priority = 0; ///< a view to fall back on stands below the others, whenever it was enabled

    /// Its object's pose, shaken by the CameraNoise beside it.
    CameraView View() const;

    /// Makes a camera live whatever else is enabled; null lifts that.
    static void SetSolo(Ref<VirtualCamera> i_Camera);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;
    void track();

    bool m_HasTracked = false;
};

} // namespace Engine
