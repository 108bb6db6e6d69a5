/*
 * Keeps the cop in a loop of walks: to the computer, a wait there, to a random point, a rest, and
 * back. Each arrival schedules the next walk through scheduleMove, which holds a single timer.
 * With the default delays he first sets off after 7 seconds, stays 4 at the computer and rests 3
 * at a point. StartScream breaks the loop.
 */
#include "minigames/stealth/storage/StorageCop.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConstants.h"
#include "framework/util/Bound.h"
#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/NavMeshAgentMoveController.h"
#include "minigames/stealth/storage/StoragePC.h"

namespace Cellblock {

namespace {

constexpr float k_TurnTime = 0.3f; ///< seconds

} // namespace

void StorageCop::OnStart() {
    Component::OnStart();
    scheduleMove(m_DelayData.First, &StorageCop::moveToPC);
}

void StorageCop::StartScream(Ref<SceneObject> i_Target) {
    // Both halves of the loop have to stop: a pending timer would begin a new walk, and a walk
    // under way would go on while he shouts.
    m_DelayToMoveTween.Kill();
    if (m_MoveController) m_MoveController->StopMove();
    if (i_Target) {
        const Vec3 toTarget = WithY(i_Target->Position() - Object().Position(), 0);
        Tweens::Rotate(Object(), LookRotation(toTarget), k_TurnTime).Ease(eEase::OutSine);
    }
    if (m_Character)
        m_Character->Animator().SetBool(EnumName(GameConstants::eAnimatorDangerousSmokingCop::Scream), true);
}

void StorageCop::moveToPC() {
    m_MoveController->StartMove(m_PC, Bound(*this, &StorageCop::arrivedAtPC));
}

void StorageCop::arrivedAtPC() {
    if (m_StoragePC) m_StoragePC->ShowPinCode();
    const Ref<StoragePC> pc = m_StoragePC;
    // The login page returns when the wait ends, just before he walks off, so the PIN stays up for
    // the whole wait.
    scheduleMove(m_DelayData.PC, &StorageCop::moveToRandomPoint, [pc] {
        if (pc) pc->ShowLogin();
    });
}

void StorageCop::moveToRandomPoint() {
    // With no points to choose from he stays where he is, and no further visit is scheduled.
    if (!m_RandomPoints || m_RandomPoints->ChildCount() == 0) return;
    SceneObject& point = m_RandomPoints->Child(Random::Range(0, m_RandomPoints->ChildCount()));
    m_MoveController->StartMove(point, Bound(*this, &StorageCop::arrivedAtRandomPoint));
}

void StorageCop::arrivedAtRandomPoint() {
    scheduleMove(m_DelayData.Rest, &StorageCop::moveToPC);
}

void StorageCop::scheduleMove(float i_Delay, void (StorageCop::*i_Move)(), Action i_BeforeMove) {
    // Killing the earlier timer first keeps two walks from being pending at once.
    m_DelayToMoveTween.Kill();
    const Ref<StorageCop> self = *this;
    m_DelayToMoveTween = Tweens::After(*this, i_Delay, [self, i_Move, i_BeforeMove] {
        if (i_BeforeMove) i_BeforeMove();
        if (self) (self.Get()->*i_Move)();
    });
}

} // namespace Cellblock
