/*
 * Drives two animators side by side: m_MoveAnimator carries the player along the path by triggers,
 * while the character's own animator shows the matching pose by bools. The walk to the door ends
 * in GotoDoorFinishedCallback, which switches the pose and tells the listeners.
 */
#include "minigames/stealth/unlockthedoor/CharacerPlayerUnlockTheDoor.h"

#include "engine/animation/Animator.h"

namespace Cellblock {

void CharacerPlayerUnlockTheDoor::Idle() {
    setBool(AnimatorCharacterParameters::Walk, false);
    setBool(AnimatorCharacterParameters::UnlockDoor, false);
}

void CharacerPlayerUnlockTheDoor::GotoDoor() {
    m_MoveAnimator->SetTrigger(EnumName(AnimatorMoveParameters::GotoDoor));
    setBool(AnimatorCharacterParameters::Walk, true);
}

// UnlockDoor is cleared because the callback at the door left it on; Walk is cleared only by Idle.
void CharacerPlayerUnlockTheDoor::GotoExit() {
    m_MoveAnimator->SetTrigger(EnumName(AnimatorMoveParameters::Exit));
    setBool(AnimatorCharacterParameters::Walk, true);
    setBool(AnimatorCharacterParameters::UnlockDoor, false);
}

void CharacerPlayerUnlockTheDoor::GotoDoorFinishedCallback() {
    setBool(AnimatorCharacterParameters::UnlockDoor, true);
    OnGotoDoorFinished.Raise(*this);
}

void CharacerPlayerUnlockTheDoor::setBool(AnimatorCharacterParameters i_Parameter, bool i_Value) {
    Animator().SetBool(EnumName(i_Parameter), i_Value);
}

} // namespace Cellblock
