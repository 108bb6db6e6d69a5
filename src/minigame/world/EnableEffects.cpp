/*
 * Holds small effects tied to an object's start, enabling and disabling. The two that grow
 * something restart from zero each time.
 */
#include "minigame/world/EnableEffects.h"

#include "engine/tween/Tweens.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

void LightEnable::OnEnable() {
    if (!m_Light) return;
    // Read once only: a swell cut short by disabling leaves a smaller range, which must not be
    // taken for the authored one.
    if (m_RangeDefault < 0) m_RangeDefault = m_Light->Range();
    m_Light->SetRange(0);
    m_Tween = Tweens::Property(*m_Light, &Light::Range, &Light::SetRange, m_RangeDefault, m_Time);
}

void ShowScale::OnEnable() {
    if (!m_OriginalScale) m_OriginalScale = Object().LocalScale();
    Object().SetLocalScale(Vec3(0));
    m_Tween = Tweens::Scale(Object(), *m_OriginalScale, m_Time).Ease(m_Ease);
}

Routine EnableGO::activateLater() {
    co_await WaitFrames(2);
    if (m_GO) m_GO->SetActive(true);
}

void TweenDisabler::OnDisable() {
    Tweens::KillTarget(Object(), true);
}

} // namespace Cellblock
