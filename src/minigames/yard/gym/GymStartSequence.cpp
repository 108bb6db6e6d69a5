/*
 * Dresses the player for the gym two frames after the start and puts the free-walk controller into
 * its gym step; also makes spectators clap at won exercises.
 */
#include "minigames/yard/gym/GymStartSequence.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/core/Waits.h"
#include "minigames/yard/gym/GymFreeWalkController.h"
#include "minigames/yard/gym/GymMiniGameBase.h"

namespace Cellblock {

Routine GymStartSequence::startSequence() {
    co_await WaitFrames(2);
    // The skin is requested before the gym step is raised, so the change comes ahead of that
    // step's listeners.
    m_Player->CharacterBase().SetSkin(m_GymFreeWalkController->PlayerGymSkinName());
    m_GymFreeWalkController->ActivateInGym();
}

void CharacterGymCrowd::OnEnable() {
    Listen(GymMiniGameBase::OnGymCompleted, [this](GymMiniGameBase&, bool i_IsVictory) {
        if (i_IsVictory && m_Controller) m_Controller->Animator().SetTrigger("Claps");
    });
}

} // namespace Cellblock
