#include "minigame/world/AnimatorBase.h"

#include "framework/core/GameManagerBase.h"

#include <algorithm>

namespace Cellblock {

void AnimatorBase::StartAnimation() {
    m_Tween.Complete();
    m_Tween = buildTween().Ease(Ease).Loops(LoopCount, LoopType);
    if (FinalID() != k_NoId) m_Tween.Id(FinalID());
    if (StartTime > 0 && StartTime < 1) m_Tween.Seek(StartTime * Duration);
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
    if (std::ranges::count(TweenIdsBase::IdsBase, FinalID()) == 0) ResetValues();
}

} // namespace Cellblock
