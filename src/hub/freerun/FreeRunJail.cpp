/*
 * Sets up the jail and the yard as they start: both open the movement screen and turn the player's
 * input on. The yard records itself in the static s_EnterType, and the jail reads that to choose
 * the player's place and the first camera.
 */
#include "hub/freerun/FreeRunJail.h"

#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"

namespace Cellblock {

void FreeRunJail::OnStart() {
    m_ShadowStartData.Init(-1, 0);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
    if (s_EnterType == eEnterType::Yard) {
        m_PlayerMoveController->Object().SetWorldPose(m_YardPlayerPosition->WorldPose());
        CameraRoot::Instance().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
    } else if (auto pose = m_UniversalMainCameraController->GetCameraAnimation(EnumName(eCameraName::InCell))) {
        pose->Activate(true);
    }
    m_PlayerMoveController->SetInputWorks(true);
}

void FreeRunYard::OnStart() {
    FreeRunJail::s_EnterType = FreeRunJail::eEnterType::Yard;
    m_PlayerMoveController->SetInputWorks(true);
    CameraRoot::Instance().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

} // namespace Cellblock
