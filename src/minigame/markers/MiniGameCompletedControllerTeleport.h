#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/markers/WalkOutController.h"

namespace Cellblock {

class CameraAnimation;

/// The way out of a part that is seen through the camera rig.
class MiniGameCompletedControllerTeleport final : public WalkOutController {
public:
    struct ShadowData {
        bool IsWork = false;
        MiniGameBase::ShadowStartData Shadow;
        float Time = 0; ///< seconds

        void StartIfNeed() {
            if (IsWork) Shadow.Init(Time, 0);
        }
    };

    Ref<CameraAnimation> m_DefaultCamera; ///< follows the walk out
    Ref<CameraAnimation> m_WinCamera;
    ShadowData m_VictoryShadow;
    ShadowData m_ExitShadow;

protected:
    void onVictory() override;
    void onVictoryScreenOpening() override { m_VictoryShadow.StartIfNeed(); }
    void onExitStarting() override;
};

} // namespace Cellblock
