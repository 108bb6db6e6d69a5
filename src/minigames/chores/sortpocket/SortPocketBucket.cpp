/*
 * Setting a state switches one look on and the other two off; reading it asks them in turn, idle
 * first.
 */
#include "minigames/chores/sortpocket/SortPocketBucket.h"

namespace Cellblock {

SortPocketBucket::eState SortPocketBucket::State() const {
    if (m_IdleStateGO->IsActiveSelf()) return eState::Idle;
    if (m_GoodStateGO->IsActiveSelf()) return eState::Good;
    // With no look active the bucket counts as idle.
    return m_BadStateGO->IsActiveSelf() ? eState::Bad : eState::Idle;
}

void SortPocketBucket::SetState(eState i_State) {
    m_IdleStateGO->SetActive(i_State == eState::Idle);
    m_GoodStateGO->SetActive(i_State == eState::Good);
    m_BadStateGO->SetActive(i_State == eState::Bad);
}

} // namespace Cellblock
