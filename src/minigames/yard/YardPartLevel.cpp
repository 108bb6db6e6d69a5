/*
 * Gives the player camera and control as the level starts, and leaves the hint to a routine, since
 * the screen that shows it may not be open during OnStart.
 */
#include "minigames/yard/YardPartLevel.h"

#include "framework/screens/MenuManagerBase.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "ui/screens/Screen_SimpleMove.h"

namespace Cellblock {

void YardPartLevel::OnStart() {
    MiniGameBase::OnStart();
    CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
    m_PlayerMoveController->SetInputWorks(true);
    if (FreeRunV2::s_LoadMiniGameCheckPoint) StartRoutine(hideMoveHint());
}

Routine YardPartLevel::hideMoveHint() {
    co_await NextFrame{}; // the screen has opened with the level
    // The lookup may find no such screen, and then there is nothing to hide.
    if (auto* move = MenuManagerBase::Instance().GetMenuScreen<Screen_SimpleMove>()) move->HideStartHint();
}

} // namespace Cellblock
