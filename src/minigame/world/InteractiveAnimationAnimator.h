#pragma once

#include "framework/config/RangeValue.h"
#include "minigame/world/InteractiveObjectBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// Asks for attention by setting an animator's trigger "Attention" at random intervals.
class InteractiveAnimationAnimator final : public InteractiveAnimationBase {
public:
    Ref<Animator> m_Animator;
    RangeValue m_Delay; ///< seconds

    void StartAnimation() override;
    void StopAnimation() override;

private:
    bool IsRefsInit() const { return m_Animator && IsActiveAndEnabled(); }
    Routine callAttention();

    RoutineHandle m_Routine;
};

} // namespace Cellblock
