#pragma once

#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"

namespace Cellblock {

/// Holds the camera that the screens belong to.
class CameraUI final : public Singleton<CameraUI> {
public:
    Ref<Engine::Camera> Camera;
};

} // namespace Cellblock
