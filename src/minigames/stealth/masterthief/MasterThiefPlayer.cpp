/*
 * Sets the player running, drops him as a ragdoll and finds the part of him to look at.
 */
#include "minigames/stealth/masterthief/MasterThiefPlayer.h"

#include "engine/physics/Muscle.h"
#include "engine/physics/Ragdoll.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

void MasterThiefPlayer::ActivateAttention() {
    if (m_IsAttention) return;
    m_IsAttention = true;
    if (CharacterController) CharacterController->SetVelocity(m_RunVelocity);
    if (PlayerMoveController) PlayerMoveController->SetIsRunAnimation(true);
}

void MasterThiefPlayer::StartDie(Vec3 i_Dir) {
    if (PlayerMoveController) PlayerMoveController->SetInputWorks(false);
    if (!CharacterController) return;
    CharacterController->SetIdle();
    m_DieForce.Dir = i_Dir;
    // The direction is stored afresh first, so the lift does not build up over calls: {1, 0, 0}
    // with a `ForceY` of 2 pushes along {1, 2, 0}.
    m_DieForce.Dir.y += m_DieForce.ForceY;
    CharacterController->StartRagdoll(m_DieForce);
}

SceneObject& MasterThiefPlayer::GetLookTransform() const {
    // The first hips muscle with a target wins; a missing controller, skin or ragdoll falls
    // through to this object.
    if (CharacterController)
        if (const Ref<SkinBase> skin = CharacterController->Skin(); skin && skin->Ragdoll)
            for (const Ref<Muscle>& muscle : skin->Ragdoll->Muscles())
                if (muscle && muscle->Group == eMuscleGroup::Hips && muscle->Target) return *muscle->Target;
    return Object();
}

} // namespace Cellblock
