/*
 * Takes a part out of its seat and back through four states. Subclasses turn input into
 * `m_MoveProgress` and call applyProgress(), which places the part and ends the move. Tweens cover
 * the stretches without input: the fall once it is free and the flight back to the exit. The
 * seated pose must be stored before anything moves the part.
 */
#include "minigames/stealth/securitycamera/DetailBase.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace Cellblock {

void DetailBase::SetState(eState i_State) {
    if (i_State == m_State) return;
    m_State = i_State;
    // Switched before the event, so listeners find the triggers already matching the new state.
    enableInputTriggers(IsMoveState());
    OnStateUpdated.Raise(*this);
}

void DetailBase::StartGotoExit() {
    m_MoveProgress = 0;
    initSaveIfNeeded();
    showTip(m_ActionTip, true);
    SetState(eState::GotoExit);
}

void DetailBase::StartGotoGood() {
    m_MoveProgress = 0;
    initSaveIfNeeded();
    showTip(m_RepairTip, true);
    SetState(eState::GotoGood);
    moveToPosition(ExitPosition(), m_MoveAnimationsData.BackVelocity, 0);
}

void DetailBase::OnStart() {
    initSaveIfNeeded();
    // A move may have been started before this runs, and its triggers must stay on.
    if (!IsMoveState()) enableInputTriggers(false);
}

void DetailBase::initSave() {
    m_OriginalPosition = Object().LocalPosition();
    m_OriginalRotation = Object().LocalRotation();
}

void DetailBase::initSaveIfNeeded() {
    // Only the first call stores the pose; a later one could take a displaced part's place for its
    // seat.
    if (!std::exchange(m_WasInit, true)) initSave();
}

void DetailBase::putInSeat() {
    initSaveIfNeeded();
    Object().SetLocalPosition(m_OriginalPosition);
    Object().SetLocalRotation(m_OriginalRotation);
}

void DetailBase::applyProgress() {
    m_MoveTweener.Kill(); // caught on its way back, the flight would pull it out of its seat again
    const bool isLeaving = m_State == eState::GotoExit;
    // At 0.25 a leaving part is a quarter of the way out, a returning one still three quarters
    // out.
    Object().SetLocalPosition(isLeaving ? Lerp(m_OriginalPosition, ExitPosition(), m_MoveProgress)
                                        : Lerp(ExitPosition(), m_OriginalPosition, m_MoveProgress));
    if (m_MoveProgress <= 1) return;

    showTip(m_ActionTip, false);
    showTip(m_RepairTip, false);
    SetState(isLeaving ? eState::InExit : eState::InGood);
    const MoveAnimationsData& data = m_MoveAnimationsData;
    // Reads the state anew, as a listener may have changed it during SetState().
    if (IsInExit()) moveToPosition(data.FallPosition->LocalPosition(), data.FallVelocity, data.FallDelay);
}

void DetailBase::showTip(SceneObject* i_Tip, bool i_IsShown) {
    if (i_Tip) i_Tip->SetActive(i_IsShown);
}

void DetailBase::enableInputTriggers(bool i_IsEnabled) {
    for (const Ref<Collider>& trigger : m_InputTriggers) trigger->SetEnabled(i_IsEnabled);
}

void DetailBase::moveToPosition(Vec3 i_Position, float i_Velocity, float i_Delay) {
    m_MoveTweener.Kill();
    // Two metres at a velocity of 4 take half a second.
    m_MoveTweener = Tweens::MoveLocal(Object(), i_Position, Distance(Object().LocalPosition(), i_Position) / i_Velocity)
                        .Delay(i_Delay)
                        .Ease(eEase::OutSine)
                        .Owner(*this);
}

} // namespace Cellblock
