#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The console's lever: a drag along a horizontal plane from where it was touched tilts it and gives a direction.
class JoystickGO final : public Component {
public:
    using DirUpdatedEvent = Event<Vec2>;
    DirUpdatedEvent OnDirUpdated;

    Ref<SceneObject> m_Root; ///< the pivot, tilted every frame
    Ref<SceneObject> m_InputPlane; ///< its height is the drag plane's; its axes are the lever's
    float m_RadiusPower = 0; ///< metres of drag for full deflection; must be above 0
    float m_AngleMax = 0; ///< degrees of tilt at full deflection
    float m_DirLerpPower = 0; ///< per second
    Vec3 m_TapDownPosition;
    Vec2 m_TargetDir{0};
    Vec2 m_RealDir{0};
    bool m_IsWork = false;

    void TapDown();
    void TryDrag();
    void TryTapUp();

protected:
    void OnUpdate() override;

private:
    Vec3 inputPosition() const;
};

} // namespace Cellblock
