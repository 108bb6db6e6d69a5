#pragma once

#include "engine/tween/Tween.h"
#include "framework/collectables/EarnObjectUIAnimData.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// An icon that flies in one of the `CoinSender` styles.
class EarnObjectUI : public Component {
public:
    /// Flies from over the first rectangle to the second, and calls back.
    void Animate(const RectTransform& i_OriginalTransform, const RectTransform& i_TargetTransform,
                 const EarnObjectUIAnimData& i_Style, Action i_CompleteMoveCallback);
    /// The same in the default style, flown in the given mode.
    void Animate(const RectTransform& i_OriginalTransform, const RectTransform& i_TargetTransform,
                 eEarnObjectSpawnMode i_Mode, Action i_CompleteMoveCallback);
    /// The same in the default style.
    void Animate(const RectTransform& i_OriginalTransform, const RectTransform& i_TargetTransform,
                 Action i_CompleteMoveCallback);

protected:
    /// It has landed; runs the callback.
    virtual void OnAnimComplete();

private:
    Action m_MoveCompleteCallback;
    Tween m_AnimSequence;
};

} // namespace Cellblock
