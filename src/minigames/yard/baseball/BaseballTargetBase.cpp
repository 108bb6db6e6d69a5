/*
 * Keeps a target's fallen flag in step with its colliders: Hit sets the flag and disables them,
 * Reset undoes both. Reset leaves the marker hidden, so UpdateMarker has to be called to show it
 * again over a Good target.
 */
#include "minigames/yard/baseball/BaseballTargetBase.h"

#include "engine/physics/Collider.h"

namespace Cellblock {

void BaseballTargetBase::Hit() {
    m_IsDie = true;
    for (const Ref<Collider>& collider : m_Colliders)
        if (collider) collider->SetEnabled(false);
    if (m_Marker) m_Marker->SetActive(false);
}

void BaseballTargetBase::Reset() {
    m_IsDie = false;
    for (const Ref<Collider>& collider : m_Colliders)
        if (collider) collider->SetEnabled(true);
}

void BaseballTargetBase::UpdateMarker() {
    if (m_Marker) m_Marker->SetActive(m_TargetType == eTargetType::Good);
}

// Compares by identity; empty entries never match.
bool BaseballTargetBase::HaveCollider(const Collider& i_Collider) const {
    for (const Ref<Collider>& collider : m_Colliders)
        if (collider.Get() == &i_Collider) return true;
    return false;
}

} // namespace Cellblock
