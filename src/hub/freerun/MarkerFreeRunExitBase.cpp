/*
 * Keeps an exit from firing under a player who has just arrived on it. The marker is hidden at the
 * start and appears once he is far enough away; stepping on it then takes his input, walks him
 * along the marker's path and calls the derived class's exit() at the end.
 */
#include "hub/freerun/MarkerFreeRunExitBase.h"

#include "framework/util/Bound.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"

namespace Cellblock {

namespace {

float squared(Vec3 i_Vector) {
    return Dot(i_Vector, i_Vector);
}

} // namespace

void MarkerFreeRunExitBase::OnEnable() {
    if (m_Marker && m_Marker->Trigger())
        Listen(m_Marker->Trigger()->OnTriggerUpdated, &MarkerFreeRunExitBase::triggerUpdatedCallback);
}

void MarkerFreeRunExitBase::OnStart() {
    if (!m_PlayerMoveController) m_PlayerMoveController = Scene::Find<PlayerMoveController>();
    m_Marker->Object().SetActive(false);
    StartRoutine(showWhenClear());
}

Routine MarkerFreeRunExitBase::showWhenClear() {
    // The first measurement waits a few frames, so that a player moved by the stage's start is
    // measured at his new place.
    constexpr int k_SettlingFrames = 5;
    co_await WaitFrames(k_SettlingFrames);
    // Both sides are squared, which spares a square root: 3.5 m becomes 12.25.
    const float shownBeyond = m_DistanceToShowMarker * m_DistanceToShowMarker;
    while (squared(m_Marker->Object().Position() - m_PlayerMoveController->Object().Position()) < shownBeyond)
        co_await NextFrame{};
    m_Marker->Object().SetActive(true);
}

void MarkerFreeRunExitBase::triggerUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside) return;
    m_Marker->Hide();
    m_PlayerMoveController->SetInputWorks(false);
    m_PlayerMoveController->StartMove(m_Marker->Target(), true, Bound(*this, &MarkerFreeRunExitBase::exit));
}

} // namespace Cellblock
