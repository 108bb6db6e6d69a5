#pragma once

#include "framework/Game.h"

/// Endless small movements for scenery. They are no tweens, so they go on through a reset.
namespace Cellblock {

/// Bobs, swells and spins its object about the pose that it starts in.
class Wobble final : public Component {
public:
    Vec3 m_Bob; ///< metres to either side
    float m_Swell = 0; ///< share of its size
    float m_Period = 1; ///< seconds
    Vec3 m_Spin; ///< degrees a second

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 m_RestPosition, m_RestScale;
};

/// Keeps its object that high over another, a bone say, wherever that one is posed; it stays put without one.
class Hover final : public Component {
public:
    Ref<SceneObject> m_Target;
    float m_Height = 0.5f; ///< metres

protected:
    void OnLateUpdate() override;
};

/// Keeps its object square to the main camera, so that what is flat on it stays readable.
class FaceCamera final : public Component {
public:
    int ExecutionOrder() const override { return 1000; } // after the camera rig has moved

protected:
    void OnLateUpdate() override;
};

} // namespace Cellblock
