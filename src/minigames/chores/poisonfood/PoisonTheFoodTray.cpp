/*
 * Reparents a tray to its target, then jumps it to where the target stands now, in distance over
 * velocity: 2 metres at 4 take 0.5 seconds.
 */
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void PoisonTheFoodTray::StartThrowAnimation(SceneObject& i_Target) {
    SceneObject& tray = Object();
    tray.SetParent(&i_Target);
    const float seconds = Distance(tray.Position(), i_Target.Position()) / m_ThrowAnimationData.Velocity;
    Tweens::Jump(tray, i_Target.Position(), m_ThrowAnimationData.Power, seconds).Ease(eEase::Linear);
}

} // namespace Cellblock
