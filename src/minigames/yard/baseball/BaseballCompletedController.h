#pragma once

#include "minigame/markers/Day6MiniGameMarkerCompletedController.h"
#include "minigame/markers/SideFailData.h"

namespace Cellblock {

class Baseball;
class CharacterController;
class UniversalMainCameraController;

/// Ends a round that a marker of the open yard started: pays for a win or announces a loss, then has the player put
/// the bat down and gives him back the joystick.
class BaseballCompletedController final : public Day6MiniGameMarkerCompletedController {
public:
    using FailData = SideFailData;

    Ref<Baseball> m_Baseball;
    float m_DelayToVictory = 0.8f; ///< seconds of real time
    FailData m_FailData;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;

    void MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                           PlayerMoveController& i_PlayerMoveController,
                           MiniGamePartBase::eCompletedType i_CompletedType) override;

protected:
    void OnEnable() override;

private:
    void openVictoryScreen();
    void claimCompletedCallback();
    void gotoExit();
    void animationCallback(CharacterController& i_Character, const std::string& i_Name);

    Ref<MarkerDay6> m_MarkerDay6;
    Ref<PlayerMoveController> m_PlayerMoveController;
    bool m_CheckClaimCompleted = false; ///< the open victory screen is this controller's
};

} // namespace Cellblock
