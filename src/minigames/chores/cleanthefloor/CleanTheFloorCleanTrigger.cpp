/*
 * Sorts what the brush touches by tag: litter is swept at once, and a thing to avoid is told of
 * the bump and starts a cooldown. Further bumps are dropped until it ends.
 */
#include "minigames/chores/cleanthefloor/CleanTheFloorCleanTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"

namespace Cellblock {

void CleanTheFloorCleanTrigger::OnEnable() {
    m_IsAvoidObjectTriggered = false;
    // Outdates a timer left from before the component was disabled.
    ++m_Cooldown;
}

void CleanTheFloorCleanTrigger::OnTriggerEnter(Collider& i_Other) {
    SceneObject& other = i_Other.Object();
    if (other.HasTag(eTags::CleanFloorDebris)) {
        if (auto* debris = other.Get<CleanFloorDebrisElement>()) debris->Cleaned();
        // Litter is dealt with ahead of the cooldown test, so sweeping goes on while bumps are
        // ignored.
        return;
    }
    if (m_IsAvoidObjectTriggered || !other.HasTag(eTags::CleanFloorAvoidObject)) return;
    auto* avoid = other.Get<CleanFloorAvoidObject>();
    if (!avoid) return;
    avoid->Triggered();
    m_IsAvoidObjectTriggered = true;
    // The timer keeps its own number. If it holds 2 and enabling has since raised the count to 3,
    // it does nothing; otherwise it would cut a newer cooldown short.
    Tweens::After(*this, m_RechargeAfterAvoidDuration, [this, cooldown = ++m_Cooldown] {
        if (cooldown == m_Cooldown) m_IsAvoidObjectTriggered = false;
    });
}

} // namespace Cellblock
