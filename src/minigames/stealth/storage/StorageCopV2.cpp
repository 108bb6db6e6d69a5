/*
 * Poses the seated cop through animator flags and switches his watched area. He sits when his
 * character reports a skin update, and ends up either asleep or screaming. Both of these switch
 * the watched area off, and nothing in this class switches it on again.
 */
#include "minigames/stealth/storage/StorageCopV2.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

namespace {

constexpr float k_TurnTime = 0.3f; ///< seconds
constexpr float k_JumpTime = 0.25f; ///< seconds

} // namespace

void StorageCopV2::OnCreate() {
    Component::OnCreate();
    if (!m_CharacterController) m_CharacterController = Object().Get<CharacterController>();
    if (m_CharacterController)
        m_CharacterController->OnSkinUpdated.Subscribe(*this, &StorageCopV2::skinUpdatedCallback);
}

void StorageCopV2::OnDestroy() {
    // Undoes the subscription made in OnCreate, on the same controller.
    if (m_CharacterController)
        m_CharacterController->OnSkinUpdated.Unsubscribe(*this, &StorageCopV2::skinUpdatedCallback);
    Component::OnDestroy();
}

void StorageCopV2::StartSleep() {
    setBool(eAnimatorParameters::Sleep);
    setWatching(false);
    if (m_SleepParticles) m_SleepParticles->SetActive(true);
}

void StorageCopV2::StartScream(Ref<SceneObject> i_Target) {
    if (i_Target) {
        const Vec3 toTarget = WithY(i_Target->Position() - Object().Position(), 0);
        Tweens::Rotate(Object(), LookRotation(toTarget), k_TurnTime).Ease(eEase::OutSine);
    }
    // The jump runs alongside the turn: he lands after 0.25 seconds, and the turn ends at 0.3.
    if (m_ScreamPosition) Tweens::Move(Object(), m_ScreamPosition->Position(), k_JumpTime);
    setBool(eAnimatorParameters::Scream);
    setWatching(false);
    if (m_SleepParticles) m_SleepParticles->SetActive(false);
}

// Runs at each skin update, so the sitting flag is set on the animator the character has at that
// time.
void StorageCopV2::skinUpdatedCallback(CharacterController&) {
    setBool(eAnimatorParameters::Sit);
}

void StorageCopV2::setBool(eAnimatorParameters i_Parameter) const {
    // The enumerator's name is the animator parameter's name, so renaming one means renaming the
    // other. Flags are only ever set here, never cleared.
    if (m_Character) m_Character->Animator().SetBool(EnumName(i_Parameter), true);
}

void StorageCopV2::setWatching(bool i_IsWatching) const {
    if (m_CopLookTrigger) m_CopLookTrigger->Object().SetActive(i_IsWatching);
}

} // namespace Cellblock
