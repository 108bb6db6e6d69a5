/*
 * Fills in two steps of WalkOutController for the floor cleaning. The exit camera takes over as
 * the walk out starts, while the animation, brush and cameras are put back in onCovered, once the
 * fade has closed.
 */
#include "minigame/markers/MiniGameCompletedControllerClearFloor.h"

#include "engine/animation/Animator.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"

namespace Cellblock {

void MiniGameCompletedControllerClearFloor::onExitStarting() {
    m_CleanTheFloorV2->ActivateExitCamera();
}

void MiniGameCompletedControllerClearFloor::onCovered() {
    m_PlayerMoveController->CharacterPlayerRun().Animator().SetBool(
        EnumName(CleanTheFloorV2::eAnimatorParameters::CleanTheFloor), false);
    m_CleanTheFloorV2->RemoveBrush();
    m_CleanTheFloorV2->DeactivateAllCameras();
    CameraRoot::Instance().ResetBrain();
}

} // namespace Cellblock
