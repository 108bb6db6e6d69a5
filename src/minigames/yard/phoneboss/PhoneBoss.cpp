/*
 * Leads the player to the wall phone and lets the chat screen decide the mission. On a first try
 * the hint's closing starts the walk, the marker takes over control, and the camera's arrival
 * opens the tutorial; a retry from the checkpoint jumps straight to that tutorial. From there the
 * screen's events drive the steps: the pick-up hint leads to `TakePhone`, a delay to `Phone`, and
 * a win or fail event to the end. Most callbacks check the current step first, so events that come
 * early or twice have no effect.
 */
#include "minigames/yard/phoneboss/PhoneBoss.h"

#include "engine/animation/Animator.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/ShadowDistanceManager.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/phoneboss/Screen_PhoneBoss.h"

namespace Cellblock {
namespace {

constexpr float k_HandsetTime = 0.2f; ///< seconds from the hook into the hand

} // namespace

void PhoneBoss::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &PhoneBoss::hintClosedCallback);
    Listen(Screen_PhoneBoss::OnHintPhone, &PhoneBoss::hintPhoneCallback);
    Listen(Screen_PhoneBoss::OnWin, &PhoneBoss::winCallback);
    Listen(Screen_PhoneBoss::OnFail, &PhoneBoss::failCallback);
    if (m_Player) Listen(m_Player->OnTakeObject, &PhoneBoss::takeObjectCallback);
    ListenToMarker(*this, m_Marker, &PhoneBoss::markerUpdatedCallback);
}

void PhoneBoss::OnStart() {
    MiniGameBase::OnStart();
    // Set before the two ways of starting part, so the phone rings on a retry as well; picking up
    // stops it.
    m_PhoneAnimator->SetBool(k_PhoneAttention, true);
    if (s_LastCheckPoint == eCheckPoint::CheckPoint_01) {
        StartRoutine(resumeAtPhone());
        return;
    }
    constexpr auto k_StartZone = UniversalMainCameraController::eDay2CameraName::InCell;
    m_Day2MainCameraController->GetCameraAnimation(EnumName(k_StartZone))->Activate(true);
    m_PlayerMoveController->SetInputWorks(true);
}

void PhoneBoss::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == eStateProgression::GotoPhoneZone) SkipToMarker(*this, m_Player->Object(), *m_Marker);
}

void PhoneBoss::setStateProgression(eStateProgression i_Progression) {
    SetStep(*this, m_StateProgression, i_Progression, {eStateProgression::Tutorial});
}

// Replaces the walk on a retry: the player is put at the marker's target and the shadow distance
// changes at once, with no time or delay.
Routine PhoneBoss::resumeAtPhone() {
    PlaceAtMarkerTarget(*m_PlayerMoveController, m_Player->Object(), *m_Marker, *m_CamerasData.PhoneChat);
    ShadowDistanceManager::Instance().SetShadowDistance(m_ShadowDistanceInPhone, 0, 0);
    // The state and step events wait until the frame ends, so listeners that are enabled during
    // that frame still hear them.
    co_await EndOfFrame{};
    SetState(eState::Playing);
    setStateProgression(eStateProgression::Tutorial);
}

void PhoneBoss::hintClosedCallback() {
    // The level is playing before the step is raised, so listeners to the step find it in that
    // state.
    SetState(eState::Playing);
    setStateProgression(eStateProgression::GotoPhoneZone);
}

void PhoneBoss::markerUpdatedCallback() {
    // The trigger may report repeatedly; the step change below lets only the first report start
    // the walk.
    if (m_StateProgression != eStateProgression::GotoPhoneZone) return;
    setStateProgression(eStateProgression::AnimationToTargetPhone);
    WalkToMarkerTarget(*m_PlayerMoveController, *m_Marker, Bound(*this, &PhoneBoss::arrivedCallback));
}

void PhoneBoss::arrivedCallback() {
    const CameraAnimation& pose = *m_CamerasData.PhoneChat;
    // Takes the camera pose's own time and delay, so the shadows change in step with the camera.
    ShadowDistanceManager::Instance().SetShadowDistance(m_ShadowDistanceInPhone, pose.Time(), pose.Delay());
    activateCamera(m_CamerasData.PhoneChat, [this] { setStateProgression(eStateProgression::Tutorial); });
}

void PhoneBoss::hintPhoneCallback() {
    // A second press finds `TakePhone` or a later step and is ignored, so the delayed change to
    // `Phone` is scheduled once.
    if (m_StateProgression != eStateProgression::Tutorial) return;
    m_PhoneAnimator->SetBool(k_PhoneAttention, false);
    m_Player->Animator().SetBool(k_Phone, true);
    setStateProgression(eStateProgression::TakePhone);
    StartRoutine(CallAfter(m_DelayToPhone, [this] { setStateProgression(eStateProgression::Phone); }));
}

// Answers the character's own take event, not the button, so the handset leaves the hook when the
// animation side reports it.
void PhoneBoss::takeObjectCallback() {
    m_Phone->SetNewParent(m_Player->Skin()->TakeObjectLeft, k_HandsetTime, 0, eEase::OutSine);
}

void PhoneBoss::winCallback() {
    // Results count only during the talk. The first one leaves `Phone`, so a later win or fail
    // can't change the outcome.
    if (m_StateProgression != eStateProgression::Phone) return;
    setStateProgression(eStateProgression::Victory);
    // The step changes now, but the level's state follows after the delay.
    setState(eState::Completed, m_DelayToCompleted);
}

void PhoneBoss::failCallback() {
    if (m_StateProgression != eStateProgression::Phone) return;
    setStateProgression(eStateProgression::Fail);
    setState(eState::Fail, m_DelayToFail);
}

} // namespace Cellblock
