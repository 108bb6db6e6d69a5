#pragma once

#include "minigame/markers/Day6MiniGameMarkerCompletedController.h"

namespace Cellblock {

class Exam;
class UniversalMainCameraController;

/// Ends an exam that a marker started: pays for a pass, or has the teacher shout the player out of his seat, then
/// walks him from the desk and gives him back the joystick.
class ExamMiniGameCompletedController final : public Day6MiniGameMarkerCompletedController {
public:
    struct FailData {
        float DelayToExit = 0.8f; ///< seconds
        float DelayToStopAngry = 0.8f; ///< seconds
    };

    Ref<Exam> m_Exam;
    Ref<SceneObject> m_ExitPath; ///< from the desk
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    float m_DelayToVictory = 0.8f; ///< real seconds
    FailData m_FailData;

    void MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                           PlayerMoveController& i_PlayerMoveController,
                           MiniGamePartBase::eCompletedType i_CompletedType) override;

protected:
    void OnEnable() override;

private:
    void openVictoryScreen();
    void claimCompletedCallback();
    void gotoExit();
    void exitedCallback();

    Ref<MarkerDay6> m_MarkerDay6;
    Ref<PlayerMoveController> m_PlayerMoveController;
    bool m_CheckClaimCompleted = false; ///< the open victory screen is this controller's
};

} // namespace Cellblock
