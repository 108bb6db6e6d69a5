/*
 * Tracks whether the player stands in a spot's trigger and drives its glow from that. Outside, a
 * routine blinks the glow at intervals; inside, the routine is stopped and the glow stays on if it
 * is allowed. Crossing the edge goes through UpdateIdleIndicator, which also raises the event.
 */
#include "hub/room/WelcomeRoomActiveObjects.h"

#include "engine/physics/Collider.h"
#include "framework/config/GameConfig.h"
#include "framework/config/eTags.h"
#include "framework/config/minigames/WelcomeRoomData.h"
#include "minigame/world/OutlineAnimations.h"

namespace Cellblock {

void WelcomeRoomActiveObjects::UpdateIdleIndicator() {
    if (!IsWork) return;
    // Stopping comes first, because a routine left in mid-blink would later switch off the steady
    // glow.
    m_IdleIndicator.Stop();
    if (!IsHaveTrigger()) m_IdleIndicator = StartRoutine(idleIndicator());
    setGlow(IsHaveTrigger() && IsCanGlowAnimation);
    OnTriggerUpdated.Raise(*this, IsHaveTrigger());
}

void WelcomeRoomActiveObjects::StopAnimations() {
    setGlow(false);
    m_IdleIndicator.Stop();
}

void WelcomeRoomActiveObjects::OnStart() {
    if (IsWork) m_IdleIndicator = StartRoutine(idleIndicator());
}

void WelcomeRoomActiveObjects::addTrigger(const Collider& i_Other, int i_Add) {
    if (!i_Other.Object().HasTag(eTags::Player)) return;
    const bool wasInside = IsHaveTrigger();
    // Counting copes with overlapping player colliders: 0 to 1 reports an entry, 1 to 2 and back
    // are silent, and 1 to 0 reports the exit. An exit without an entry stays at 0.
    m_TriggerCount = std::max(0, m_TriggerCount + i_Add);
    if (IsHaveTrigger() != wasInside) UpdateIdleIndicator();
}

void WelcomeRoomActiveObjects::setGlow(bool i_IsOn) {
    for (const Ref<ActiveObjectAnimationBaseV2>& animation : m_Animation)
        i_IsOn ? animation->StartAnimation() : animation->StopAnimation();
}

Routine WelcomeRoomActiveObjects::idleIndicator() {
    const auto& timing = GameConfig::Instance().MiniGames.WelcomeRoom.IdleIndicator;
    while (IsWork) {
        co_await Seconds{timing.DelayToStart.Value()};
        if (IsCanGlowAnimation) setGlow(true);
        co_await Seconds{timing.Time};
        setGlow(false);
    }
}

} // namespace Cellblock
