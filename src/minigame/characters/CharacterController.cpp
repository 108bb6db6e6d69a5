/*
 * Turns a character into a ragdoll and back, and relays animation events to listeners. Death
 * starts routines that outlast the call: one lets the muscles go after a delay, the other pushes
 * the limbs.
 */
#include "minigame/characters/CharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

namespace {

Routine letGo(Ref<Ragdoll> i_Ragdoll) {
    co_await WaitIfPositive(i_Ragdoll->m_KillDuration);
    // It may have been brought back to life, or have gone with its skin, in the meantime.
    if (i_Ragdoll && i_Ragdoll->IsDead()) i_Ragdoll->m_PinWeight = i_Ragdoll->m_MuscleWeight = 0;
}

// Applies the force anew at the start of each physics step while time remains: 0.05 seconds at a
// step of 0.02 gives three pushes, at 0, 0.02 and 0.04. The direction is used as it is, so its
// length scales the force.
Routine push(Ref<Ragdoll> i_Ragdoll, CharacterController::DieForceData i_Push) {
    for (float elapsed = 0; elapsed < i_Push.Time && i_Ragdoll; elapsed += Time::k_PhysicsStep) {
        for (const Ref<Muscle>& muscle : i_Ragdoll->Muscles())
            if (muscle->Body) muscle->Body->AddForce(i_Push.Force * i_Push.Dir);
        co_await PhysicsStep{};
    }
}

} // namespace

void CharacterController::ResetRagdoll() {
    if (const Ref<Ragdoll> body = ragdoll()) {
        body->Resurrect();
        // Undoes the zero weights that the let-go routine may have left.
        body->m_PinWeight = body->m_MuscleWeight = 1;
    }
    Animator().SetTrigger("Reset");
}

void CharacterController::StartRagdoll(std::optional<DieForceData> i_DieForceData) {
    const Ref<Ragdoll> body = ragdoll();
    // A skin without a ragdoll still gets its death animation, but no push.
    if (body) {
        body->Kill();
        StartRoutine(letGo(body));
    }
    Animator().SetTrigger("Dead");
    if (body && i_DieForceData) StartRoutine(push(body, *i_DieForceData));
}

void CharacterController::AnimationEvent(const std::string& i_Name) {
    // This event reaches both sets of listeners, the special one first.
    if (i_Name == "TakeObject") OnTakeObject.Raise(*this);
    OnAnimationV1.Raise(*this, i_Name);
}

Ref<Ragdoll> CharacterController::ragdoll() const {
    return Skin() ? Skin()->Ragdoll : nullptr;
}

} // namespace Cellblock
