/*
 * Pushes each body that enters while the countdown runs, then deactivates the object once the time
 * falls below zero.
 */
#include "minigame/world/ExplosionTimeTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace Cellblock {

void ExplosionTimeTrigger::OnUpdate() {
    m_Time -= Time::Delta();
    if (m_Time < 0) Object().SetActive(false);
}

void ExplosionTimeTrigger::OnTriggerEnter(Collider& i_Other) {
    RigidBody* body = i_Other.AttachedBody();
    if (!body || std::ranges::count(m_IgnoreBodies, body, &Ref<RigidBody>::Get) > 0) return;
    // The direction is normalised, so near and far bodies get the same impulse.
    body->AddForce(Normalized(body->Position() - Object().Position()) * m_Force, eForceMode::Impulse);
}

} // namespace Cellblock
