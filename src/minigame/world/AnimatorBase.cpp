/*
 * Plays the tween that a subclass builds in buildTween, with shared easing, loops and id. Enabling
 * resets the values first and then starts the animation if PlayWhenEnabled is set.
 */
#include "minigame/world/AnimatorBase.h"

#include "framework/core/GameManagerBase.h"

#include <algorithm>

namespace Cellblock {

void AnimatorBase::StartAnimation() {
    m_Tween.Complete();
    m_IsPlaying = true;
    m_Tween = buildTween().Ease(Ease).Loops(LoopCount, LoopType);
    SetId(m_Tween);
    // StartTime is a fraction of Duration: 0.25 of 2 seconds begins at 0.5. Values outside 0 to 1
    // are ignored.
    if (StartTime > 0 && StartTime < 1) m_Tween.Seek(StartTime * Duration);
}

void AnimatorBase::SetId(const Tween& i_Tween) const {
    if (FinalID() != k_NoId) i_Tween.Id(FinalID());
}

void AnimatorBase::RestartAnimation() {
    ResetValues();
    StartAnimation();
}

void AnimatorBase::OnCreate() {
    if (RandomStartTime) StartTime = Random::Value();
}

void AnimatorBase::OnEnable() {
    Listen(GameManagerBase::OnGameReset, &AnimatorBase::OnGameReset);
    ResetValues();
    if (PlayWhenEnabled) StartAnimation();
}

void AnimatorBase::OnGameReset() {
    // Animations whose id is in the list keep their values through a game reset.
    if (std::ranges::count(TweenIdsBase::IdsBase, FinalID()) == 0) ResetValues();
}

} // namespace Cellblock
