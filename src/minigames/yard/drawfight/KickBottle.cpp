/*
 * Throws the bottle to its fall position in an arc, timed by the length of the path.
 */
#include "minigames/yard/drawfight/KickBottle.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void KickBottle::StartKickAnimation() {
    const Vec3 start = Object().Position(), end = m_FallPosition->Position();
    const Vec3 top = (start + end) / 2.f + Vec3(0, m_Power, 0);
    // The arc is measured as two straight legs: 6 across with a power of 4 gives 5 + 5, so a
    // velocity of 5 takes 2 seconds.
    const float duration = (Length(start - top) + Length(end - top)) / m_Velocity;
    m_KickTweens = Tweens::Jump(Object(), end, m_Power, duration).Ease(eEase::Linear);
}

} // namespace Cellblock
