#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "framework/Game.h"

namespace Cellblock {

/// Gives a virtual camera the field of view that the screen's shape calls for, and again when that changes.
class VirtualCameraFOVController final : public Component {
public:
    Ref<VirtualCamera> m_VirtualCamera;

protected:
    void OnStart() override { fit(); }
    void OnUpdate() override { fit(); }

private:
    void fit();

    float m_Fitted = 0; ///< degrees
};

/// On the main camera: takes it back from the virtual cameras before every reset.
class CameraAwakeFix final : public Component {
protected:
    void OnCreate() override { restore(); }
    void OnEnable() override;

private:
    void restore();
};

/// In a level that has virtual cameras: lets them blend from and back to the rig's view.
class CameraEnableZero final : public Component {
public:
    bool m_IsWork = true;

protected:
    void OnStart() override;
};

/// Undoes, at every reset, what a level did to the camera's background colour.
class CameraBackground final : public Component {
public:
    Ref<Camera> m_Camera;

protected:
    void OnCreate() override { m_Color = m_Camera->BackgroundColor(); }
    void OnEnable() override;

private:
    Color m_Color;
};

} // namespace Cellblock
