/*
 * Runs a mission as a chain of callbacks: the player steps on the marker, is walked to its target
 * with input off, the part starts there, and its result sets the level's state after a delay. A
 * failure also sets a static flag, which makes the level's next start hide the marker and enter
 * the same chain by itself.
 */
#include "minigame/markers/GreenMiniGameController.h"

#include "framework/util/Bound.h"
#include "hub/freerun/FreeRunMarkerType.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/LoadMiniGame.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/ShadowInitController.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

void GreenMiniGameController::OnEnable() {
    MiniGameBase::OnEnable();
    if (!m_Marker || !m_Marker->Trigger()) return;
    Listen(m_Marker->Trigger()->OnTriggerUpdated, [this](auto&, bool i_IsOccupied, auto&) {
        if (i_IsOccupied) steppedOnCallback();
    });
}

void GreenMiniGameController::OnStart() {
    MiniGameBase::OnStart();
    m_Marker->Object().SetActive(!FreeRunV2::s_LoadMiniGameCheckPoint);
    if (FreeRunV2::s_LoadMiniGameCheckPoint) StartRoutine(resumePart());
}

Routine GreenMiniGameController::resumePart() {
    // Leaves time for the start hooks of other objects, which may run after this one, before the
    // player is moved.
    co_await WaitFrames(2);
    steppedOnCallback();
}

void GreenMiniGameController::steppedOnCallback() {
    // Lets the chain begin only once for this object, as the trigger may report the player again
    // during the walk or the part.
    if (!m_MarkerWorks) return;
    SetState(eState::Playing);
    m_MarkerWorks = false;
    m_PlayerMoveController->SetInputWorks(false);
    m_Marker->Hide();
    // The load type must be set before the part starts, because `LoadMiniGame` copies it into the
    // free-run statics at that moment.
    if (auto* jump = dynamic_cast<LoadMiniGame*>(m_Day6MiniGamePartBase.Get()))
        jump->SetLoadType(eGameLoadType::GreenMarker);
    if (auto* type = m_Day6MiniGamePartBase->Object().Get<FreeRunMarkerType>())
        type->GameLoadType = eGameLoadType::GreenMarker;
    m_PlayerMoveController->StartMove(m_Marker->Target(), true,
                                      Bound(*this, &GreenMiniGameController::arrivedCallback));
}

void GreenMiniGameController::arrivedCallback() {
    // Holds a `Ref` and tests it, so that a result which arrives after this object has gone is
    // dropped.
    m_Day6MiniGamePartBase->StartMiniGame(*m_PlayerMoveController, [self = Ref(*this)](auto&, auto i_CompletedType) {
        if (self) self->partFinishedCallback(i_CompletedType);
    });
}

void GreenMiniGameController::partFinishedCallback(MiniGamePartBase::eCompletedType i_CompletedType) {
    if (m_CompletedShadow) m_CompletedShadow->ReInitShadow();
    if (i_CompletedType == MiniGamePartBase::eCompletedType::Victory)
        return setState(eState::Completed, m_DelayToCompleted);
    // These values are static and so outlast this level object. They are written before the fail
    // state is requested, so that whatever answers its event finds them ready for the retry.
    if (m_SetPlayerEnterPositionInFail) FreeRunV2::s_PlayerEnterPosition = m_PlayerEnterPosition;
    FreeRunV2::s_LoadMiniGameCheckPoint = true;
    setState(eState::Fail, m_DelayToFail);
}

} // namespace Cellblock
