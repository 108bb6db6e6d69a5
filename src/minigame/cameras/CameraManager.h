#pragma once

#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"

namespace Cellblock {

/// Where UI code finds the two cameras.
class CameraManager final : public Singleton<CameraManager> {
public:
    Ref<Camera> m_MainCamera;
    Ref<Camera> m_UICamera;

    int ExecutionOrder() const override { return eExecutionOrder::CameraManager; }
    Ref<Camera> MainCamera() const { return m_MainCamera; }
    Ref<Camera> UICamera() const { return m_UICamera; }
    /// Takes the scene's main camera, and the camera of the object "Camera UI" if there is one.
    void SetRef();
};

/// Only takes its place in the start-up order.
class CameraBehaviour final : public Component {
public:
    int ExecutionOrder() const override { return eExecutionOrder::CameraBehaviour; }
};

} // namespace Cellblock
