/*
 * Drives the sabotage as a chain of steps kept in `m_StateProgression`. The marker, nail and hood
 * callbacks check the step before they act, so an event that comes at another step changes
 * nothing. Camera flights join the stages: activateCamera() is handed the method that starts the
 * next one. A tap picks a nail, the hood or a cable by raycast; a held nail then advances in
 * OnUpdate() and the hood in dragCallback(), and both report back through `OnStateUpdated`. The
 * same nails and hood serve twice, on the way out and on the way back.
 */
#include "minigames/stealth/securitycamera/DestroySecurityCamera.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/config/GameConfig.h"
#include "framework/config/eTags.h"
#include "framework/config/minigames/DestroySecurityCameraData.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/world/FadeBG.h"
#include "minigames/stealth/securitycamera/ComputerNoSignalAnimation.h"
#include "minigames/stealth/securitycamera/CutCable.h"
#include "minigames/stealth/securitycamera/Hood.h"
#include "minigames/stealth/securitycamera/Nail.h"
#include "minigames/stealth/securitycamera/Screen_DestroySecurityCamera.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/CanvasFade.h"

#include <algorithm>

namespace Cellblock {
namespace {

using eStep = DestroySecurityCamera::eStateProgression;

constexpr int k_WorkLayer = 1;
constexpr float k_WorkBlendTime = 0.3f; // seconds

const MiniGamesData::DestroySecurityCameraData& tuning() {
    return GameConfig::Instance().MiniGames.DestroySecurityCamera;
}

} // namespace

void DestroySecurityCamera::OnEnable() {
    MiniGameBase::OnEnable();
    // The nails and the hood must be assigned before this is enabled.
    for (const Ref<Nail>& nail : m_Nails)
        Listen(nail->OnStateUpdated, &DestroySecurityCamera::nailStateUpdatedCallback);
    Listen(m_Hood->OnStateUpdated, &DestroySecurityCamera::hoodStateUpdatedCallback);
    Listen(Screen_DestroySecurityCamera::OnHintDestroyCamera, &DestroySecurityCamera::hintDestroyCameraCallback);
    Listen(Screen_MiniGameBase::OnHintClosed, &DestroySecurityCamera::hintClosedCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &DestroySecurityCamera::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &DestroySecurityCamera::tapUpCallback);
    Listen(ButtonJoystickBase::DragListeners, &DestroySecurityCamera::dragCallback);
    ListenToMarker(*this, m_Marker, &DestroySecurityCamera::markerUpdatedCallback);
}

void DestroySecurityCamera::OnStart() {
    MiniGameBase::OnStart();
    m_PlayerMoveController->SetInputWorks(true);
    // The enumerator's own spelling is the key by which the camera pose is looked up.
    const std::string pose = EnumName(UniversalMainCameraController::eDay2CameraName::HallwayTurn);
    CameraRoot().StartFollowToPlayer(*m_Day2MainCameraController->GetCameraAnimation(pose), true);
}

void DestroySecurityCamera::OnUpdate() {
    // The power is a share of a whole move per second: at 0.5, a nail held without a break needs
    // about two seconds. Releasing it keeps the progress made.
    if (isNailStep() && m_ActiveNail) m_ActiveNail->Move(tuning().NailInputPower * Time::Delta());
}

void DestroySecurityCamera::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == eStep::GotoMarker) SkipToMarker(*this, m_Player->Object(), *m_Marker);
}

void DestroySecurityCamera::setStateProgression(eStateProgression i_Progression) {
    SetStep(*this, m_StateProgression, i_Progression);
}

bool DestroySecurityCamera::isNailStep() const {
    return m_StateProgression == eStep::RemoveNails || m_StateProgression == eStep::RepairNails;
}

bool DestroySecurityCamera::isHoodStep() const {
    return m_StateProgression == eStep::RemoveHood || m_StateProgression == eStep::RepairHood;
}

void DestroySecurityCamera::hintClosedCallback() {
    SetState(eState::Playing);
    setStateProgression(eStep::GotoMarker);
}

void DestroySecurityCamera::markerUpdatedCallback() {
    // The step changes below, so a further report from the marker is dropped here.
    if (m_StateProgression != eStep::GotoMarker) return;
    m_CameraAnimationIdle->Activate();
    setStateProgression(eStep::AnimationMarker);
    WalkToMarkerTarget(*m_PlayerMoveController, *m_Marker, Bound(*this, &DestroySecurityCamera::arrivedCallback));
}

void DestroySecurityCamera::arrivedCallback() {
    setStateProgression(eStep::Idle);
    // Blends the work layer in once he stands at the target; nothing in this class lowers it
    // again.
    m_AnimatorWeightSetter->SetWeight(k_WorkLayer, 1, k_WorkBlendTime);
}

void DestroySecurityCamera::hintDestroyCameraCallback() {
    if (m_StateProgression != eStep::Idle) return;
    // Takes the camera move's own delay and time, so that the background appears in step with the
    // flight.
    m_WhiteBG->Show(m_CameraAnimationRemoveNails->Delay(), m_CameraAnimationRemoveNails->Time());
    // Set before the flight, so that a second press is turned away by the check above. Until
    // startRemoveNails() runs, the nails are not in a move state and ignore Move().
    setStateProgression(eStep::RemoveNails);
    activateCamera(m_CameraAnimationRemoveNails, Bound(*this, &DestroySecurityCamera::startRemoveNails));
}

void DestroySecurityCamera::nailStateUpdatedCallback(DetailBase& i_Nail) {
    if (m_StateProgression == eStep::RemoveNails) {
        // A nail raises this event on entering GotoExit as well, hence the test: only a nail that
        // has come free is felt.
        if (i_Nail.IsInExit()) m_HapticData.Action.Haptic();
        // Nails may be finished in any order. With four of them, the first three stop here and the
        // fourth moves the step on.
        if (!std::ranges::all_of(m_Nails, &Nail::IsInExit)) return;
        setStateProgression(eStep::GotoRemoveHood);
        activateCamera(m_CameraAnimationRemoveHood, Bound(*this, &DestroySecurityCamera::startRemoveHood));
    } else if (m_StateProgression == eStep::RepairNails) {
        m_HapticData.Action.Haptic();
        if (!std::ranges::all_of(m_Nails, &Nail::IsInGood)) return;
        setStateProgression(eStep::Completed);
        StartRoutine(CallAfter(m_DelayToShoowGuardRoom, Bound(*this, &DestroySecurityCamera::fadeToGuardRoom)));
    }
}

void DestroySecurityCamera::hoodStateUpdatedCallback() {
    // The hood also raises its event when a move begins. Testing both the step and the end state
    // lets only a finished move through.
    if (m_StateProgression == eStep::RemoveHood && m_Hood->IsInExit()) {
        m_HapticData.Action.Haptic();
        setStateProgression(eStep::CutCable);
    } else if (m_StateProgression == eStep::RepairHood && m_Hood->IsInGood()) {
        m_HapticData.Action.Haptic();
        setStateProgression(eStep::GotoRepairNails);
        activateCamera(m_CameraAnimationRepairNails, Bound(*this, &DestroySecurityCamera::startRepairNails));
    }
}

void DestroySecurityCamera::startRemoveNails() {
    // The step is already this one; assigning it again raises the step event a second time, now
    // that the camera has arrived.
    setStateProgression(eStep::RemoveNails);
    for (const Ref<Nail>& nail : m_Nails) nail->StartGotoExit();
}

void DestroySecurityCamera::startRemoveHood() {
    setStateProgression(eStep::RemoveHood);
    m_Hood->StartGotoExit();
}

void DestroySecurityCamera::startRepairNails() {
    setStateProgression(eStep::RepairNails);
    for (const Ref<Nail>& nail : m_Nails) nail->StartGotoGood();
}

void DestroySecurityCamera::tapDownCallback() {
    // Drops the last pick first, so that a tap that hits nothing leaves nothing held.
    tapUpCallback();
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    if (!hit) return;
    // The steps exclude one another, so one tap serves the nails, the hood or the cables, never
    // two of them.
    if (isNailStep() && hit->Object->HasTag(eTags::Nail)) {
        m_HapticData.Action.Haptic();
        m_ActiveNail = hit->Object->Get<Nail>();
    } else if (isHoodStep()) {
        m_HapticData.Action.Haptic();
        m_ActiveHood = hit->Object->Get<Hood>();
    } else if (m_StateProgression == eStep::CutCable) {
        cut(hit->Object->Get<CutCable>());
    }
}

void DestroySecurityCamera::tapUpCallback() {
    m_ActiveNail = nullptr;
    m_ActiveHood = nullptr;
}

void DestroySecurityCamera::dragCallback(Vec2 i_Drag, float, Vec2) {
    // The hood moves only when a drag comes in, unlike a nail, which advances each frame while
    // held.
    if (isHoodStep() && m_ActiveHood) m_ActiveHood->Move(i_Drag * tuning().HoodInputPower * Time::Delta());
}

void DestroySecurityCamera::cut(CutCable* i_Cable) {
    // A cable that is already cut is ignored, so tapping it again gives no second haptic and
    // cannot restart the hood's return.
    if (!i_Cable || i_Cable->IsCut()) return;
    // Every cable counts as the right one here, and the order of cutting is free.
    i_Cable->Cut(true);
    m_HapticData.Action.Haptic();
    if (!std::ranges::all_of(m_Cables, &CutCable::IsCut)) return;
    setStateProgression(eStep::RepairHood);
    m_Hood->StartGotoGood();
}

void DestroySecurityCamera::fadeToGuardRoom() {
    const Ref<CanvasFade> fade = Scene::Find<CanvasFade>();
    // Without a fade in the scene the view changes at once.
    if (!fade) return showGuardRoom();
    // The cameras change in the callback of the fade to 1, and only then does it go back to 0, so
    // the jump to the other room is covered.
    fade->Fade(1, [fade, show = Bound(*this, &DestroySecurityCamera::showGuardRoom)] {
        show();
        fade->Fade(0);
    });
}

void DestroySecurityCamera::showGuardRoom() {
    // This camera becomes active first, then the flight to the monitor begins; loseSignal() is
    // what follows that flight.
    m_CameraAnimationCompleted->Activate();
    activateCamera(m_ComputerAnimationData.m_CameraAnimation, Bound(*this, &DestroySecurityCamera::loseSignal));
}

void DestroySecurityCamera::loseSignal() {
    // The texture goes on before the jumps are enabled, since they shift whatever main texture the
    // material has.
    m_ComputerAnimationData.Computer->OwnMaterial().SetMainTexture(m_ComputerAnimationData.TextureZZZ);
    m_ComputerAnimationData.ComputerNoSignalAnimation->SetEnabled(true);
    // This completes the minigame itself, after the delay. The step called Completed was set
    // earlier, when the last nail was seated.
    setState(eState::Completed, m_DelayToCompleted);
}

} // namespace Cellblock
