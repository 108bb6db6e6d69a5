#pragma once

#include "engine/cameras/CameraBrain.h"
#include "engine/core/System.h"

#include <vector>

namespace Engine {

/// Moves the enabled virtual cameras once a frame, and tells the brains which one is live.
class CameraDirector final : public System {
public:
    std::vector<VirtualCamera*> Cameras; ///< in the order they were enabled
    std::vector<CameraBrain*> Brains;
    Ref<VirtualCamera> Solo;

    /// In the camera phase: moves every camera, then shows the solo one, or else the last enabled of the highest
    /// priority, on every brain.
    void Run(ePhase i_Phase) override {
        if (i_Phase != ePhase::Cameras) return;
        for (VirtualCamera* camera : Cameras) camera->track();
        VirtualCamera* live = Solo.Get();
        if (!live)
            for (VirtualCamera* camera : Cameras)
                if (!live || camera->m_Priority >= live->m_Priority) live = camera;
        for (CameraBrain* brain : Brains) brain->show(live);
    }
};

} // namespace Engine
