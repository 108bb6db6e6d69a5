#pragma once

#include "minigame/markers/Day6MiniGameMarkerCompletedController.h"

namespace Cellblock {

class DangerousSmokingV2;
class UniversalMainCameraController;

/// The end of a smoke from a marker: a won one is paid on the side victory screen, a caught one is shouted at for a
/// moment; then the player puts the cigarette away and walks on.
class SmokeMiniGameCompletedController final : public Day6MiniGameMarkerCompletedController {
public:
    struct FailSequenceData {
        float DelayToEnablePlayer = 1; ///< real seconds
        float DelayToStopScream = 0.2f; ///< real seconds after that
    };

    Ref<DangerousSmokingV2> m_DangerousSmokingV2;
    float m_DelayToVictory = 0.8f; ///< real seconds
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    std::string m_CameraName; ///< the zone whose pose follows him after; empty for the default
    FailSequenceData m_FailSequence;

    void MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                           PlayerMoveController& i_PlayerMoveController,
                           MiniGamePartBase::eCompletedType i_CompletedType) override;

protected:
    void OnEnable() override;

private:
    void handBack();
    void stopScreams();

    bool m_CheckClaimCompleted = false;
    Ref<MarkerDay6> m_MarkerDay6;
    Ref<PlayerMoveController> m_PlayerMoveController;
};

} // namespace Cellblock
