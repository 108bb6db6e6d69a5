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

/// Keeps a line that hangs over something in the scene in sight: drawn over any wall that stands before it, and whole
/// on screen and clear of the screens' top row, where the day and the purse are. While what it hangs over is in view,
/// the line slides in from an edge that would cut it, in the plane that faces the camera. It moves its own object,
/// under a parent that faces the camera, and looks after the labels and sprites just below it.
class KeepInSight final : public Component {
public:
    Ref<SceneObject> m_Anchor; ///< what it hangs over; its parent if null
    float m_Margin = 24; ///< canvas units kept free at the sides and the bottom
    float m_TopClear = 240; ///< canvas units under the screen's top edge

    int ExecutionOrder() const override { return 1001; } // after it has been turned to the camera

protected:
    void OnStart() override;
    void OnLateUpdate() override;
};

} // namespace Cellblock
