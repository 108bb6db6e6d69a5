/*
 * Moves a character along its path each frame, with the walk animation switched on when enabled.
 */
#include "minigame/characters/CharacterAutoRun.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/world/MoveByPath.h"

namespace Cellblock {

void CharacterAutoRun::OnEnable() {
    // A new skin comes with a rebound animator, so the walk flag is set again after it.
    Listen(m_CharacterController->OnSkinUpdated, &CharacterAutoRun::playWalk);
    playWalk();
}

void CharacterAutoRun::OnUpdate() {
    m_MoveByPath->MoveDistance(m_Velocity * Time::Delta(), Time::Delta());
}

void CharacterAutoRun::playWalk() {
    m_CharacterController->Animator().SetBool("Walk", true);
}

} // namespace Cellblock
