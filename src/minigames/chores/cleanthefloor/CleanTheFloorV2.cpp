#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"

#include "engine/cameras/VirtualCamera.h"
#include "minigame/world/NewParentAnimation.h"

namespace Cellblock {

void CleanTheFloorV2::ActivateExitCamera() {
    DeactivateAllCameras();
    m_CamerasData.Exit->SetEnabled(true);
}

void CleanTheFloorV2::DeactivateAllCameras() {
    const CamerasData& all = m_CamerasData;
    for (const auto& camera : {all.HintCleanTheFloorCamera, all.HintDontTouchObjectCamera, all.InputHintCamera,
                               all.MinigameCamera, all.WinCamera, all.Exit}) {
        camera->SetEnabled(false);
    }
}

void CleanTheFloorV2::RemoveBrush() {
    m_NewParentBrushAnimation->SetNewParent(&Object(), -1, 0, eEase::Linear);
}

} // namespace Cellblock
