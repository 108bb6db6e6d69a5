/*
 * Switches cameras and optional shadows at the steps of WalkOutController: the win camera at once
 * on victory, the following one as the walk out starts.
 */
#include "minigame/markers/MiniGameCompletedControllerTeleport.h"

#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"

namespace Cellblock {

void MiniGameCompletedControllerTeleport::onVictory() {
    m_WinCamera->Activate();
}

void MiniGameCompletedControllerTeleport::onExitStarting() {
    CameraRoot::Instance().StartFollowToPlayer(*m_DefaultCamera);
    m_ExitShadow.StartIfNeed();
}

} // namespace Cellblock
