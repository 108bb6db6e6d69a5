/*
 * Drives the cell animations through animator parameters and acts on the named events that come
 * back from them. A request such as StartSmoke only stores its data and sets a parameter; the
 * visible steps, such as spawning, moving and throwing the cigarette, follow when the events
 * arrive. The props hang on the skin's hands, so they are parked on the player during a skin
 * change and attached again afterwards.
 */
#include "hub/room/CharacterPlayerWelcomeRoom.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "hub/room/CigaretteBox.h"
#include "hub/room/StashPlayer.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/MiniGamesController.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/chores/smoking/Cigarette.h"

namespace Cellblock {
namespace {

constexpr float k_CigaretteMoveTime = 0.2f; ///< seconds

// Puts a prop exactly on its anchor, with zero local position and rotation. A null prop is
// skipped, so the room may lack any of them.
void attach(Component* i_Prop, SceneObject* i_Anchor) {
    if (!i_Prop) return;
    i_Prop->Object().SetParent(i_Anchor, eKeep::LocalPose);
    i_Prop->Object().SetLocalPosition({});
    i_Prop->Object().SetLocalRotation({});
}

} // namespace

void CharacterPlayerWelcomeRoom::StartNewStashAnimation(Action i_OnCompleted) {
    // Kept until the LiftingFinished event, which is what calls it.
    m_NewStashAnimationCompleted = std::move(i_OnCompleted);
    Animator().SetTrigger(EnumName(eAnimatorParameters::NewStash));
}

void CharacterPlayerWelcomeRoom::OpenPrizeDoor() {
    Animator().SetTrigger(EnumName(eAnimatorParameters::OpenPrizePlace));
}

void CharacterPlayerWelcomeRoom::StartSmoke(Ref<SceneObject> i_ThrowTarget, float i_ThrowTime) {
    // The target and time are needed only at the CigaretteThrow event, long after this call has
    // returned.
    m_SmokeData = {i_ThrowTarget, i_ThrowTime};
    setBool(eAnimatorParameters::Smoke, true);
}

void CharacterPlayerWelcomeRoom::SkinUpdated() {
    // The base goes first, and the anchors are then read from the current skin.
    CharacterPlayerRun::SkinUpdated();
    attach(m_PlayerStash, Skin()->StashHand);
    attach(m_CigaretteBox, Skin()->HandRightCigaretteBox);
    attach(m_SmartPhone, Skin()->HandRightSimpleEquip);
}

void CharacterPlayerWelcomeRoom::AnimationEvent(const std::string& i_Name) {
    CharacterPlayerRun::AnimationEvent(i_Name);
    // Names are matched to the enumerators by their text. A name that matches none has still
    // reached the base class but does nothing here.
    if (eAnimatorEvents event; boost::describe::enum_from_string(i_Name.c_str(), event)) act(event);
}

void CharacterPlayerWelcomeRoom::UpdateSkin() {
    // The props must not go down with the old skin.
    attach(m_PlayerStash, &Object());
    attach(m_CigaretteBox, &Object());
    attach(m_SmartPhone, &Object());
    CharacterPlayerRun::UpdateSkin();
}

float CharacterPlayerWelcomeRoom::Velocity() const {
    return GameConfig::Instance().Settings.Movement.VelocityRoom;
}

void CharacterPlayerWelcomeRoom::OnStart() {
    if (m_CigaretteBox) m_CigaretteBox->Hide(false);
    if (m_SmartPhone) m_SmartPhone->Hide(false);
}

void CharacterPlayerWelcomeRoom::setBool(eAnimatorParameters i_Parameter, bool i_Value) {
    Animator().SetBool(EnumName(i_Parameter), i_Value);
}

void CharacterPlayerWelcomeRoom::act(eAnimatorEvents i_Event) {
    using enum eAnimatorEvents;
    switch (i_Event) {
    case StartOpenDoor: return OnOpenFloorDoorStarted.Raise();
    case SitToStandFinished: return OnSitToStandFinished.Raise();
    case SmokeCompleted: return OnSmokeFinished.Raise();
    case CigaretteHand: return moveCigarette(Skin()->CigaretteFinger);
    case CigaretteMouth: return moveCigarette(Skin()->CigaretteMouth);
    case CigaretteThrow: return throwCigarette();
    case LiftingFinished:
        // A copy is called, so the callback may itself start another stash animation and replace
        // the stored one while it runs.
        if (const Action completed = m_NewStashAnimationCompleted) completed();
        return;
    case EquipCigs:
        if (!m_CigaretteBox) return;
        m_CigaretteBox->Show(true);
        // A cigarette still in use is kept; a new one appears only after the last was thrown.
        return m_CigaretteBox->SpawnNewCigaretteIfNeed();
    case HideCigaretteBox:
        if (m_CigaretteBox) m_CigaretteBox->Hide(true);
        return;
    case CigaretteSmoke:
        if (cigarette()) cigarette()->StartSmoke();
        return;
    case EquipPhone:
        if (m_SmartPhone) m_SmartPhone->Show(true);
        return;
    case PhoneToPocket:
        if (m_SmartPhone) m_SmartPhone->Hide(true);
        // Raised even without a phone, so that a listener waiting for this moment is not left
        // hanging.
        return OnPhoneToPocketFinished.Raise();
    }
}

Cigarette* CharacterPlayerWelcomeRoom::cigarette() const {
    return m_CigaretteBox ? m_CigaretteBox->CurrentCigarette.Get() : nullptr;
}

void CharacterPlayerWelcomeRoom::moveCigarette(SceneObject* i_Anchor) {
    if (cigarette()) cigarette()->NewParentAnimation->SetNewParent(i_Anchor, k_CigaretteMoveTime, 0, eEase::OutSine);
}

void CharacterPlayerWelcomeRoom::throwCigarette() {
    Cigarette* thrown = cigarette();
    if (!thrown) return;
    // The box lets go of the cigarette first, so the next EquipCigs event spawns a fresh one while
    // this one is still flying.
    m_CigaretteBox->CurrentCigarette = nullptr;
    // A move towards hand or mouth that is still playing would compete with the flight.
    thrown->NewParentAnimation->StopAnimation();
    // Off the hand, the cigarette no longer follows the player's animation.
    thrown->Object().SetParent(&Scene::Find<MiniGamesController>()->Object());
    thrown->StopSmoke();
    // The target's pose is read once, at the throw. Without a target the cigarette gets no flight.
    if (const SceneObject* target = m_SmokeData.CigaretteThrow) {
        Tweens::Move(thrown->Object(), target->Position(), m_SmokeData.TimeThrow);
        Tweens::Rotate(thrown->Object(), target->Rotation(), m_SmokeData.TimeThrow);
    }
}

} // namespace Cellblock
