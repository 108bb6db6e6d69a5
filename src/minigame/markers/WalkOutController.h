#pragma once

#include "minigame/markers/Day6MiniGameMarkerCompletedController.h"
#include "minigame/markers/SideFailData.h"

namespace Cellblock {

class ShadowInitController;
class UniversalMainCameraController;

/// Pays for a won part or announces a lost one, then walks the player out and teleports him back to the world.
/// It must lie outside `m_MiniGameRoot`.
class WalkOutController : public Day6MiniGameMarkerCompletedController {
public:
    using FailData = SideFailData;

    Ref<SceneObject> m_ExitPath;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    float m_DelayToVictory = 0.8f; ///< seconds of real time
    FailData m_FailData;
    Ref<SceneObject> m_MiniGameRoot; ///< the part's surroundings, hidden again after the teleport
    Ref<SceneObject> m_ExitPlayerPosition;
    float m_DelayToTeleportMain = 0.3f; ///< seconds of the fade before the teleport
    Ref<ShadowInitController> m_ShadowInitController; ///< optional

    void MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                           PlayerMoveController& i_PlayerMoveController,
                           MiniGamePartBase::eCompletedType i_CompletedType) override;

protected:
    void OnEnable() override;

    virtual void onVictory() {}
    virtual void onVictoryScreenOpening() {}
    virtual void onExitStarting() = 0;
    /// Behind the fade, just before the teleport.
    virtual void onCovered() {}

    Ref<PlayerMoveController> m_PlayerMoveController;

private:
    void openVictoryScreen();
    void claimCompletedCallback();
    void startExit();
    void exitWalkedCallback();
    void teleport();

    Ref<MarkerDay6> m_MarkerDay6;
    bool m_CheckClaimCompleted = false; ///< the open victory screen is this controller's
};

} // namespace Cellblock
