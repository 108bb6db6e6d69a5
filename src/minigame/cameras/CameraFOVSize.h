#pragma once

#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"

namespace Cellblock {

/// Widens the main camera's view on narrow screens, so that they do not crop the scene at the sides.
class CameraFOVSize final : public Singleton<CameraFOVSize> {
public:
    Ref<Engine::Camera> Camera;
    float MinWH = 0.56f; ///< the narrowest width over height that needs no widening

    /// In degrees, for the screen size last applied.
    float GetFov() const;
    /// Applies it now, whether or not the screen has changed.
    void UpdateFOV();

protected:
    void OnEnable() override;
    void OnStart() override { followScreen(); }
    void OnUpdate() override { followScreen(); }

private:
    void followScreen();

    int m_WidthOld = 0;
    int m_HeightOld = 0;
    mutable float m_FOVOriginal = -1; ///< degrees; set on first use
};

} // namespace Cellblock
