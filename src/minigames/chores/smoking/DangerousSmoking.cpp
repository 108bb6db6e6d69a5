/*
 * Leads the level from the walk to the smoking spot, through a hint, to smoking behind the guard's
 * back. The steps run `GotoSmoking`, `AnimationToTargetSmoking`, `SmokingHint`, `Smoking`, and the
 * marker and hint callbacks ignore events that come in the wrong one. Taps reach the player only
 * while `CanSmoke` holds. The level is won when the player has smoked enough and lost when the
 * guard screams first; a checkpoint starts it at the hint.
 */
#include "minigames/chores/smoking/DangerousSmoking.h"

#include "engine/physics/Ragdoll.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/ShadowDistanceManager.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"
#include "minigames/chores/smoking/Screen_DangerousSmoking.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

constexpr float k_ShadowDistance = 15; ///< metres, at the spot
constexpr float k_ShadowTime = 0.5f; ///< seconds
constexpr float k_DelayToFail = 1; ///< seconds

} // namespace

bool DangerousSmoking::CanSmoke() const {
    // Player and guard are asked directly because the end state is set with a delay, and taps must
    // be refused during it too.
    return m_StateProgression == eStateProgression::Smoking && State() == eState::Playing && !m_Player->IsCompleted() &&
           !m_Cop->IsScream();
}

void DangerousSmoking::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_DangerousSmoking::OnHintSmoking, &DangerousSmoking::hintSmokingCallback);
    Listen(Screen_MiniGameBase::OnHintClosed, &DangerousSmoking::hintClosedCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &DangerousSmoking::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &DangerousSmoking::tapUpCallback);
    ListenToMarker(*this, m_Marker, &DangerousSmoking::markerUpdatedCallback);
}

void DangerousSmoking::OnStart() {
    MiniGameBase::OnStart();
    ListenUntilDestroyed(m_Player->OnCompleted, &DangerousSmoking::playerCompletedCallback);
    ListenUntilDestroyed(m_Cop->OnScreamStart, &DangerousSmoking::screamStartCallback);
    // Resuming leaves out the opening camera and the free walk below.
    if (s_LastCheckPoint == eCheckPoint::CheckPoint_01) return resumeAtSpot();

    const auto zone = UniversalMainCameraController::eDay2CameraName::InPhone;
    m_Day2MainCameraController->GetCameraAnimation(EnumName(zone))->Activate(true);
    m_PlayerMoveController->SetInputWorks(true);
}

void DangerousSmoking::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == eStateProgression::GotoSmoking) SkipToMarker(*this, m_Player->Object(), *m_Marker);
}

void DangerousSmoking::setStateProgression(eStateProgression i_Progression) {
    SetStep(*this, m_StateProgression, i_Progression, {eStateProgression::SmokingHint});
}

// Makes the same arrangements as reaching the marker does, but at once: the shadows change in no
// time, and the player is placed instead of walking.
void DangerousSmoking::resumeAtSpot() {
    ShadowDistanceManager::Instance().SetShadowDistance(k_ShadowDistance, 0, 0);
    PlaceAtMarkerTarget(*m_PlayerMoveController, m_Player->Object(), *m_Marker, *m_CamerasData.SmokingHint);
    m_Cop->ShowTrigger();
    SetState(eState::Playing);
    setStateProgression(eStateProgression::SmokingHint);
}

void DangerousSmoking::hintClosedCallback() {
    SetState(eState::Playing);
}

void DangerousSmoking::markerUpdatedCallback() {
    // The marker may report again during the walk or later, when the step has already moved on.
    if (m_StateProgression != eStateProgression::GotoSmoking) return;
    m_Player->Skin()->Ragdoll->SetMode(Ragdoll::eMode::Active);
    ShadowDistanceManager::Instance().SetShadowDistance(k_ShadowDistance, k_ShadowTime, 0);
    m_CamerasData.SmokingHint->Activate();
    m_Cop->ShowTrigger();
    // Set before the walk starts, so an arrival reported at once isn't overwritten by this step.
    setStateProgression(eStateProgression::AnimationToTargetSmoking);
    WalkToMarkerTarget(*m_PlayerMoveController, *m_Marker, Bound(*this, &DangerousSmoking::arrivedCallback));
}

void DangerousSmoking::arrivedCallback() {
    setStateProgression(eStateProgression::SmokingHint);
}

void DangerousSmoking::hintSmokingCallback() {
    if (m_StateProgression != eStateProgression::SmokingHint) return;
    m_CamerasData.Smoking->Activate();
    setStateProgression(eStateProgression::Smoking);
    m_Player->PrepareToSmoke();
}

void DangerousSmoking::tapDownCallback() {
    if (CanSmoke()) m_Player->StartSmoke();
}

void DangerousSmoking::tapUpCallback() {
    // A release that comes after the end is ignored, as the completion and scream callbacks have
    // stopped the smoking themselves.
    if (CanSmoke()) m_Player->StopSmoke();
}

void DangerousSmoking::playerCompletedCallback() {
    setState(eState::Completed, m_DelayToComplete);
    // The button may still be held here, and its release will no longer count.
    m_Player->StopSmoke();
    // Leaving also ends the guard's watch, so he can't scream during the delay.
    m_Cop->GotoExit();
    m_CamerasData.Victory->Activate();
}

void DangerousSmoking::screamStartCallback() {
    // A scream after enough has been smoked must not turn the win into a failure.
    if (m_Player->IsCompleted()) return;
    m_HapticData.Fail.Haptic();
    // This also halts the player's total, so he can't complete the level while the failure is
    // pending.
    m_Player->StopSmoke();
    setState(eState::Fail, k_DelayToFail);
}

} // namespace Cellblock
