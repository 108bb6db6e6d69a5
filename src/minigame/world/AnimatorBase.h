#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/core/TweenIds.h"

namespace Cellblock {

/// A behaviour that animates its own object with one tween. It returns the object to its initial value whenever it is
/// enabled, and at every game reset unless its tween id is reserved.
class AnimatorBase : public Component {
public:
    static constexpr int k_NoId = -9999;

    bool PlayWhenEnabled = false;
    bool RandomStartTime = false; ///< draws `StartTime` at creation, so that copies run out of step
    float StartTime = 0; ///< 0 to 1: how far into the tween playing begins
    bool UseTweenID = false; ///< `TweenID` counts instead of `Id`
    int Id = k_NoId;
    int TweenID = TweenIdsBase::Default;
    float Duration = 1; ///< seconds
    eEase Ease = eEase::Linear;
    bool IsRelative = false; ///< the final value is added to the one at the start
    eTweenUpdate UpdateType = eTweenUpdate::Normal; ///< `Scaler` only
    bool UpdateFrameIndependant = false; ///< ignores the time scale; `Scaler` only
    int LoopCount = 0; ///< -1 never ends
    eLoopType LoopType = eLoopType::Restart;

    int FinalID() const { return UseTweenID ? TweenID : Id; }
    bool m_UsingLoops() const { return LoopCount > 0 || LoopCount == -1; }
    bool IsPlaying() const { return m_IsPlaying; }

    /// Stops, and puts the initial value back.
    virtual void ResetValues() { StopAnimation(); }
    virtual void StartAnimation();
    /// Jumps to the end of the running tween.
    virtual void StopAnimation() {
        m_IsPlaying = false;
        m_Tween.Complete();
    }
    virtual void RestartAnimation();
    virtual void PauseAnimation() { m_Tween.Pause(); }
    void ContinueAnimation() { m_Tween.Resume(); }

protected:
    void OnCreate() override;
    void OnStart() override { SetRestartAction(); }
    /// Run at the first frame, for a subclass to use.
    virtual void SetRestartAction() {}
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    virtual void OnGameReset();

    /// Starts the bare tween, of `Duration` seconds; an empty one when there is nothing to animate.
    virtual Tween buildTween() = 0;
    /// Gives the tween `FinalID`, unless that is `k_NoId`.
    virtual void SetId(const Tween& i_Tween) const;

private:
    Tween m_Tween;
    bool m_IsPlaying = false;
};

} // namespace Cellblock
