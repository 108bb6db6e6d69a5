/*
 * Drives a cup's lift through its animator and its swaps through a per-frame routine, with
 * m_AnimationToNewPosition telling the game when a swap has ended.
 */
#include "minigames/yard/shell/ShellCup.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "minigame/world/Easing.h"

namespace Cellblock {

void ShellCup::OnCreate() {
    if (!m_Animator) m_Animator = Object().Get<Animator>();
}

bool ShellCup::IsBall() const {
    return m_Ball && m_Ball->IsActiveSelf();
}

void ShellCup::SetIsBall(bool i_IsBall) {
    if (m_Ball) m_Ball->SetActive(i_IsBall);
}

void ShellCup::setOpen(bool i_IsOpen) {
    if (m_Animator) m_Animator->SetBool(EnumName(eAnimatorParameters::Open), i_IsOpen);
}

void ShellCup::Open(float i_Time) {
    if (!m_Animator) return;
    setOpen(true);
    // A time of 0 or below leaves the cup up until Close is called.
    if (i_Time > 0) Tweens::After(*this, i_Time, [this] { Close(); });
}

void ShellCup::Close() {
    setOpen(false);
}

void ShellCup::AnimationToNewPosition(Vec3 i_Target, float i_Velocity, int i_Dir) {
    // Raised before the routine starts, because the game polls it right after ordering the swap.
    m_AnimationToNewPosition = true;
    m_Move.Stop();
    m_Move = StartRoutine(moveToNewPosition(i_Target, i_Velocity, i_Dir));
}

Routine ShellCup::moveToNewPosition(Vec3 i_Target, float i_Velocity, int i_Dir) {
    const Vec3 start = Object().LocalPosition();
    const float offset =
        Lerp(m_MoveOffsetXRange.Min, m_MoveOffsetXRange.Max,
             InverseLerp(m_MoveOffsetXRangeDistance.Min, m_MoveOffsetXRangeDistance.Max, Length(start - i_Target)));
    const float swing = offset * float(i_Dir);
    const Vec3 middle = (i_Target + start) / 2.f + Vec3(swing, 0, 0);
    // Time for two straight legs through the middle point: for cups 2 m apart along z with a swing
    // of 1 m, each leg is about 1.41 m, so 2 m/s gives about 1.41 s.
    const float duration = 2 * Length(middle - start) / i_Velocity;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        if (elapsed >= duration) break;
        const float u = elapsed / duration;
        Vec3 position = start + (i_Target - start) * Clamp01(u);
        position.x = u <= 0.5f ? swing * Easing::Quadratic::Out(2 * u) : swing * (1 - Easing::Quadratic::In(2 * u - 1));
        Object().SetLocalPosition(position);
        co_await NextFrame{};
    }
    // Lands exactly on the target, as the next swap reads its places from here; the flag drops
    // only after that.
    Object().SetLocalPosition(i_Target);
    m_AnimationToNewPosition = false;
}

} // namespace Cellblock
