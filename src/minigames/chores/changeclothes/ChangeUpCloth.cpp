/*
 * Runs the chore as a chain of states: walk to the washing place, pull off each garment, wash one
 * side and then the other, drag the suit onto him. Finger events act only in the states that
 * expect them, and their handlers move the state on. Garments and suit share m_DragData: a tap
 * fills it, the physics step pulls the body, and letting go empties it. The bath can also end a
 * spray by itself, from the frame update.
 */
#include "minigames/chores/changeclothes/ChangeUpCloth.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "framework/config/eTags.h"
#include "framework/util/Bound.h"
#include "framework/util/ExtensionMethods.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"
#include "minigames/chores/changeclothes/GunChangeCloth.h"
#include "minigames/chores/changeclothes/JailDress.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

using enum ChangeUpCloth::eStateProgression;

constexpr float k_LayerBlendTime = 1; ///< seconds
constexpr float k_AimReach = 999; ///< metres

} // namespace

// The loose garment doubles as the record of progress: while it is hidden, its worn counterpart is
// still on him. OnStart hides them all, and pullCloth shows one for good.
bool ChangeUpCloth::ClothData::IsWorn() const {
    return !Cloth->Object().IsActiveSelf();
}

void ChangeUpCloth::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(ButtonJoystickBase::TapDownListeners, &ChangeUpCloth::tapDownCallback);
    Listen(ButtonJoystickBase::DragListeners, &ChangeUpCloth::dragCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &ChangeUpCloth::tapUpCallback);
    ListenToMarker(*this, m_Marker, &ChangeUpCloth::markerUpdatedCallback);
}

void ChangeUpCloth::OnStart() {
    MiniGameBase::OnStart();
    m_GunChangeCloth->Object().SetActive(false);
    // Hiding the loose garments is what makes each of them count as worn.
    for (const ClothData& garment : m_Clothes) garment.Cloth->Object().SetActive(false);
    m_PlayerDatas.PlayerMoveController->SetInputWorks(true);
    m_CamerasData.Start->Activate();
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Start);
}

// Stops the spray while the finger is still down, once he has to turn or is clean. The state then
// waits for a new tap, so the lift of the finger that follows is ignored.
void ChangeUpCloth::OnUpdate() {
    if (m_StateProgression == DragWaterGun && (isTurnDue() || m_CharacterChangeUpCloth->IsBathCompleted()))
        releaseGun();
}

void ChangeUpCloth::OnPhysicsStep() {
    // Runs in every state, as Pull does nothing while no body is held.
    m_DragData.Pull(Input::PointerPosition());
}

void ChangeUpCloth::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == GotoMarker)
        m_PlayerDatas.CharacterPlayerRun->Object().SetPosition(m_Marker->Object().Position());
}

void ChangeUpCloth::setStateProgression(eStateProgression i_Progression) {
    SetStep(*this, m_StateProgression, i_Progression);
}

void ChangeUpCloth::markerUpdatedCallback() {
    // Only the first update counts, because the state moves on below and never returns to
    // GotoMarker.
    if (m_StateProgression != GotoMarker) return;
    m_DoorAnimator->SetBool("Open", true);
    setStateProgression(AnimationToMarker);
    activateCamera(m_CamerasData.Playing01, [pose = m_CamerasData.Playing02] { pose->Activate(); });
    // He goes by way of the extra position, and arrivedCallback opens the undressing once he is
    // there.
    WalkToMarkerTarget(*m_PlayerDatas.PlayerMoveController, *m_Marker, Bound(*this, &ChangeUpCloth::arrivedCallback),
                       {m_ExtraPathPosition, m_Marker->Target()});
}

void ChangeUpCloth::arrivedCallback() {
    CharacterChangeUpCloth& prisoner = *m_CharacterChangeUpCloth;
    prisoner.AnimatorWeightSetter->SetWeight(CharacterChangeUpCloth::k_AnimatorBathLayer, 1, k_LayerBlendTime);
    prisoner.Skin()->Ragdoll->SetMode(Ragdoll::eMode::Active);
    m_PlayerDatas.CharacterPlayerRun->CharacterController().SetEnabled(false);
    prisoner.SetSimpleState();
    setStateProgression(WaitDownToClothTrigger);
}

void ChangeUpCloth::tapDownCallback(Vec2 i_Finger) {
    switch (m_StateProgression) {
    case WaitDownToClothTrigger: return pullCloth(i_Finger);
    case WaitDownToDressTrigger: return grabDress(i_Finger);
    case WaitDownWaterGun:
        // Aims before the spray starts, so the nozzle already has the new target in its first
        // attacking frame.
        aimGun(i_Finger);
        m_GunChangeCloth->StartAttack();
        return setStateProgression(DragWaterGun);
    default: return;
    }
}

void ChangeUpCloth::dragCallback(Vec2, float, Vec2 i_Finger) {
    if (m_StateProgression == DragWaterGun) aimGun(i_Finger);
}

void ChangeUpCloth::tapUpCallback() {
    switch (m_StateProgression) {
    case DragTakeOffCloth: return releaseCloth();
    case DragWaterGun: return releaseGun();
    case DragDress: return releaseDress();
    default: return;
    }
}

void ChangeUpCloth::pullCloth(Vec2 i_Finger) {
    const Ray ray = Camera::Main()->ScreenPointToRay(i_Finger);
    const std::optional<RayHit> hit = Physics::Raycast(ray);
    if (!hit) return;
    // Worn garments alone can match, which lets several share a trigger. With a jacket listed
    // before a shirt on the same collider, the first tap finds the jacket, and the second skips it
    // and finds the shirt.
    const auto garment = std::ranges::find_if(m_Clothes, [&](const ClothData& i_Garment) {
        return i_Garment.Trigger == hit->Collider && i_Garment.IsWorn();
    });
    if (garment == m_Clothes.end()) return;

    // From here on IsWorn is false, so the garment counts as taken off even if the finger lifts at
    // once.
    garment->Cloth->Object().SetActive(true);
    m_DragData.Grab(*garment->Cloth, ray, hit->Point, i_Finger);
    setStateProgression(DragTakeOffCloth);
    // Swaps the parts of the model: the first list goes off and the second comes on. A name that
    // isn't found is skipped.
    for (const std::string& name : garment->ClotchDisableNames)
        if (SceneObject* worn = FindDeepChild(&Object(), name)) worn->SetActive(false);
    for (const std::string& name : garment->ClotchEnableNames)
        if (SceneObject* bared = ExtensionMethodsV2::FindByName(&Object(), name, true)) bared->SetActive(true);
    m_HapticData.DownToCloth.Haptic();
}

void ChangeUpCloth::releaseCloth() {
    // Emptying the body first ends the pull, so the next physics step no longer sets its velocity.
    if (const Ref<RigidBody> body = std::exchange(m_DragData.Body, nullptr)) {
        // While it is dragged the garment keeps the constraints it was set up with; they are
        // cleared only on letting go.
        body->SetConstraints({});
        m_HapticData.ReleaseToCloth.Haptic();
    }
    // With a garment still worn the undressing goes on. Only the release of the last one reaches
    // the bath below.
    if (std::ranges::any_of(m_Clothes, &ClothData::IsWorn)) return setStateProgression(WaitDownToClothTrigger);

    m_CharacterChangeUpCloth->SetBathState();
    m_GunChangeCloth->Object().SetActive(true);
    for (const ClothData& garment : m_Clothes) garment.Trigger->Object().SetActive(false);
    m_CharacterChangeUpCloth->Turn();
    setStateProgression(WaitDownWaterGun);
}

void ChangeUpCloth::aimGun(Vec2 i_Finger) {
    const Ray ray = Camera::Main()->ScreenPointToRay(i_Finger);
    // When the ray hits nothing, the gun keeps its previous target.
    if (const auto hit = Physics::Raycast(ray, k_AimReach, GunChangeCloth::k_AimMask))
        m_GunChangeCloth->SetTarget(hit->Point);
}

// Called when the finger lifts and from OnUpdate. With a bath time of 10 seconds, the spray is cut
// just past 5, he turns and the second half is opened; the next sprays run until just past 10, and
// that release leads on to the suit.
void ChangeUpCloth::releaseGun() {
    m_GunChangeCloth->StopAttack();
    // Comes before the checks, so listeners hear of WaitDownWaterGun even when the bath is done
    // and WaitDownToDressTrigger follows straight away.
    setStateProgression(WaitDownWaterGun);
    if (isTurnDue()) {
        // Makes isTurnDue false, so the turn at half time happens once.
        m_CharacterChangeUpCloth->IsCanBathFull = true;
        m_CharacterChangeUpCloth->Turn();
    }
    if (!m_CharacterChangeUpCloth->IsBathCompleted()) return;
    setStateProgression(WaitDownToDressTrigger);
    m_GunChangeCloth->Hide();
    m_JailDressRoot->SetActive(true);
}

// True from the moment the first half is washed until releaseGun has turned him.
bool ChangeUpCloth::isTurnDue() const {
    return m_CharacterChangeUpCloth->IsBathHalfCompleted() && !m_CharacterChangeUpCloth->IsCanBathFull;
}

void ChangeUpCloth::grabDress(Vec2 i_Finger) {
    const Ray ray = Camera::Main()->ScreenPointToRay(i_Finger);
    // Looks at all hits and not just the nearest, so the suit can be taken even with something
    // else in front of it. A hit without a tagged body is passed over.
    for (const RayHit& hit : Physics::RaycastAll(ray)) {
        RigidBody* body = hit.Collider->AttachedBody();
        if (!body || !body->Object().HasTag(eTags::JailDress)) continue;
        m_DragData.Grab(*body, ray, hit.Point, i_Finger);
        setStateProgression(DragDress);
        m_HapticData.DownToDress.Haptic();
        return;
    }
}

void ChangeUpCloth::releaseDress() {
    m_DragData.Body = nullptr;
    // Falls back to waiting first. If the suit isn't against him it can be grabbed again, and
    // otherwise Completed follows in the same call.
    setStateProgression(WaitDownToDressTrigger);
    // Read before the suit is deactivated below, while its trigger count still describes where it
    // was let go.
    if (!m_JailDress->HaveTrigger()) return;
    m_HapticData.ReleaseToDress.Haptic();
    m_JailDress->Object().SetActive(false);
    m_CharacterChangeUpCloth->StartExitAnimation();
    setState(eState::Completed, m_DelayToComplete);
    setStateProgression(Completed);
}

} // namespace Cellblock
