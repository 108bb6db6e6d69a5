/*
 * Sends a navigation agent after a target in the late update and matches the walk animation to the
 * agent's real speed.
 */
#include "minigame/characters/CharacterFollowToPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

namespace {

constexpr float k_SlowestWalk = 0.1f; ///< metres a second

} // namespace

void CharacterFollowToPlayer::StopFollow() {
    m_NavMeshAgent->Stop();
    m_NavMeshAgent->SetEnabled(false);
    m_IsFollowWorks = false;
}

void CharacterFollowToPlayer::OnStart() {
    CharacterWithSkin::OnStart();
    if (m_NewParent) StartRoutine(changeParent());
}

void CharacterFollowToPlayer::OnLateUpdate() {
    if (!m_IsFollowWorks || !m_Target) return;
    // Within this distance no new destination is given, and the agent finishes the path to the
    // last one.
    if (Distance(Object().Position(), m_Target->Position()) > m_MinDistanceToFollow)
        m_NavMeshAgent->SetDestination(m_Target->Position());
    // Taken from the velocity, the flag stays off when the agent is blocked.
    Animator().SetBool("Walk", Length(m_NavMeshAgent->Velocity()) > k_SlowestWalk);
}

Routine CharacterFollowToPlayer::changeParent() {
    co_await WaitFrames(2);
    Object().SetParent(m_NewParent);
}

} // namespace Cellblock
