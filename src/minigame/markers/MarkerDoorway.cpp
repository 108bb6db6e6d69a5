/*
 * Carries the player through a door by a chain of steps: the trigger starts waitForStop, that
 * starts the walk, the arrival covers the screen, and the covered screen brings the placement. The
 * joystick is off from the start of the walk until coveredCallback gives it back. The chain ends
 * in showWhenClear, which readies the marker for another use.
 */
#include "minigame/markers/MarkerDoorway.h"

#include "framework/util/Bound.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/Teleport.h"

namespace Cellblock {

void MarkerDoorway::OnEnable() {
    if (m_Marker && m_Marker->Trigger())
        Listen(m_Marker->Trigger()->OnTriggerUpdated, &MarkerDoorway::triggerUpdatedCallback);
    // Switched off and on again before the marker showed, it starts waiting afresh.
    if (m_PlayerMoveController && !m_Marker->Object().IsActiveSelf()) StartRoutine(showWhenClear());
}

void MarkerDoorway::OnStart() {
    if (!m_PlayerMoveController) m_PlayerMoveController = Scene::Find<PlayerMoveController>();
    m_Marker->Object().SetActive(false);
    StartRoutine(showWhenClear());
}

Routine MarkerDoorway::showWhenClear() {
    constexpr int k_SettlingFrames = 5;
    co_await WaitFrames(k_SettlingFrames);
    while (Distance(m_Marker->Object().Position(), m_PlayerMoveController->Object().Position()) <
           m_DistanceToShowMarker) {
        co_await NextFrame{};
    }
    m_Marker->Show();
}

void MarkerDoorway::triggerUpdatedCallback(TriggerGameObject&, bool i_IsHaveTriger, SceneObject&) {
    // An update drops the wait under way, so stepping off too early calls the passage off.
    m_WaitForStop.Stop();
    if (i_IsHaveTriger) m_WaitForStop = StartRoutine(waitForStop());
}

Routine MarkerDoorway::waitForStop() {
    const SceneObject& player = m_PlayerMoveController->Object();
    Vec3 last = player.Position();
    float stopped = 0;
    while (stopped < m_StopTime || !m_PlayerMoveController->InputWorks()) {
        co_await NextFrame{};
        Vec3 step = player.Position() - last;
        step.y = 0;
        last = player.Position();
        // The speed limit is turned into a step per frame: at 0.6 and a frame of 0.02 seconds,
        // less than 0.012 metres counts as still. A frame in which no time passes does not count,
        // and sets the stopped time back to zero.
        const bool isStill = Time::Delta() > 0 && Length(step) < m_StopSpeed * Time::Delta();
        stopped = isStill ? stopped + Time::Delta() : 0;
    }
    m_Marker->Hide();
    m_PlayerMoveController->SetInputWorks(false);
    m_PlayerMoveController->StartMove(m_Marker->Target(), true, Bound(*this, &MarkerDoorway::walkedInCallback));
}

void MarkerDoorway::walkedInCallback() {
    Teleport::Cover(m_CoverTime, Bound(*this, &MarkerDoorway::coveredCallback));
}

void MarkerDoorway::coveredCallback() {
    Teleport::Place(*m_PlayerMoveController, *m_FarSide);
    m_PlayerMoveController->SetIdle();
    Teleport::Uncover();
    m_PlayerMoveController->SetInputWorks(true);
    StartRoutine(showWhenClear());
}

} // namespace Cellblock
