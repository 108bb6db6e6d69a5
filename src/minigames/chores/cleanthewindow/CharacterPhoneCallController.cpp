/*
 * Sets one animator bool to begin or end the phone pose and leaves the timing to the clips. Their
 * events come back through the character to `animationCallback`, which puts the phone in the right
 * hand or hides it. `StopPhone` therefore only begins the putting away; `OnPhoneToPocketFinished`
 * marks its end.
 */
#include "minigames/chores/cleanthewindow/CharacterPhoneCallController.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {

Animator& CharacterPhoneCallController::Animator() const {
    return m_Character->Animator();
}

void CharacterPhoneCallController::StartPhone() {
    Animator().SetBool(k_Phone, true);
}

void CharacterPhoneCallController::StopPhone() {
    Animator().SetBool(k_Phone, false);
}

void CharacterPhoneCallController::OnEnable() {
    if (m_Character) Listen(m_Character->OnAnimationV1, &CharacterPhoneCallController::animationCallback);
}

void CharacterPhoneCallController::OnStart() {
    if (m_SmartPhone) m_SmartPhone->Hide(false);
}

void CharacterPhoneCallController::animationCallback(CharacterController&, const std::string& i_Event) {
    if (i_Event == k_EquipPhone) {
        if (!m_SmartPhone) return;
        m_SmartPhone->Show(true);
        const Ref<SkinBase> skin = m_Character->Skin();
        if (!skin || !skin->HandRightSimpleEquip) return;
        SceneObject& phone = m_SmartPhone->Object();
        phone.SetParent(skin->HandRightSimpleEquip.Get(), eKeep::LocalPose);
        // Zero offset and identity rotation, w first, make the phone take the hand socket's own
        // pose, whatever local pose it kept.
        phone.SetLocalPosition({});
        phone.SetLocalRotation(Quat(1, 0, 0, 0));
    } else if (i_Event == k_PhoneToPocket) {
        // The event goes out even with no phone model, because the level waits for it before
        // giving input back.
        if (m_SmartPhone) m_SmartPhone->Hide(true);
        OnPhoneToPocketFinished.Raise();
    }
}

} // namespace Cellblock
