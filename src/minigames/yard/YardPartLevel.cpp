#include "minigames/yard/YardPartLevel.h"

#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"

namespace Cellblock {

void YardPartLevel::OnStart() {
    MiniGameBase::OnStart();
    CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
    m_PlayerMoveController->SetInputWorks(true);
}

} // namespace Cellblock
