#include "hub/welcome/DragToMoveHint.h"

#include "framework/config/GameConfig.h"
#include "framework/config/MissionData.h"
#include "framework/config/minigames/WelcomeRoomData.h"
#include "framework/core/GameManager.h"
#include "minigame/core/Waits.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void DragToMoveHint::OnEnable() {
    m_RootHint->Object().SetActive(std::exchange(m_ForseShow, false));
    if (!m_RootHint->Object().IsActiveSelf()) showLater();
    Listen(ButtonJoystickBase::TapDownListeners, &DragToMoveHint::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &DragToMoveHint::showLater);
}

void DragToMoveHint::OnStart() {
    ListenUntilDestroyed(GameManager::OnMiniGameLoaded,
                         [this](const MissionData& i_Mission) { m_ForseShow |= i_Mission.IsRoom(); });
    ListenUntilDestroyed(GameManagerBase::OnGameReset, [this] { m_ForseShow = true; });
}

void DragToMoveHint::showLater() {
    m_PendingShow.Stop();
    m_PendingShow = StartRoutine(CallAfter(GameConfig::Instance().MiniGames.WelcomeRoom.DelayToShowDrahToMove, [this] {
        m_RootHint->Object().SetActive(true);
        m_RootHint->StartShowAnimation();
    }));
}

void DragToMoveHint::tapDownCallback() {
    m_PendingShow.Stop();
    if (m_RootHint->Object().IsActiveSelf()) m_RootHint->StartHideAnimationAndDisable();
}

} // namespace Cellblock
