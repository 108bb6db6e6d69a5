/*
 * Animates outlines in two ways: one class tweens an outline's width, the other runs a timer up
 * and down and writes it as a colour's alpha.
 */
#include "minigame/world/OutlineAnimations.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void SimpleOutlineAnimationV2::OnStart() {
    // Read before the width is zeroed, as it is the peak of every later pulse.
    m_WidthStart = m_Outline->Width();
    m_Outline->SetWidth(0);
}

void SimpleOutlineAnimationV2::StartAnimation() {
    if (!IsActiveAndEnabled()) return;
    m_Outline->SetWidth(0);
    tweenWidth(m_WidthStart).Loops(Tween::k_Endless, eLoopType::Yoyo).Ease(eEase::InOutSine);
}

void SimpleOutlineAnimationV2::StopAnimation() {
    if (IsActiveAndEnabled()) tweenWidth(0);
}

Tween SimpleOutlineAnimationV2::tweenWidth(float i_Width) {
    // An endless pulse left running would compete with the new tween for the width.
    m_Tween.Kill();
    return m_Tween = Tweens::Property(*m_Outline, &Outline::Width, &Outline::SetWidth, i_Width, m_Time);
}

void OutlineEffectAnimation::OnUpdate() {
    if (!Effect) return;
    m_TimeNow += m_PingPong ? Time::Delta() : -Time::Delta();
    // The direction flips once the timer reaches either end. With m_Time at 0.6, a timer of 0.3
    // gives an alpha of 0.5.
    m_PingPong = m_PingPong ? m_TimeNow < m_Time : m_TimeNow <= 0;
    Effect->m_LineColors[0].a = InverseLerp(0, m_Time, m_TimeNow);
}

} // namespace Cellblock
