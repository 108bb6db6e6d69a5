/*
 * Moves the helmet to a new parent with a jump and a turn, and switches its lightning on and off,
 * doing nothing when there is no effect.
 */
#include "minigames/yard/deathchair/DeathChairHelmet.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace Cellblock {

void DeathChairHelmet::StartBreakAnimation(SceneObject& i_Parent) {
    Object().SetParent(&i_Parent);
    // Jump and turn share one duration and easing, so the helmet lands just as its local rotation
    // reaches zero.
    Tweens::Jump(Object(), i_Parent.Position(), m_BreakAnimationJumpPower, m_BreakAnimationTime).Ease(eEase::OutSine);
    Tweens::RotateLocal(Object(), Vec3(0), m_BreakAnimationTime).Ease(eEase::OutSine);
}

void DeathChairHelmet::PlayDieLighting() {
    if (m_DieLighting) m_DieLighting->Play();
}

void DeathChairHelmet::StopDieLighting() {
    if (m_DieLighting) m_DieLighting->Stop();
}

} // namespace Cellblock
