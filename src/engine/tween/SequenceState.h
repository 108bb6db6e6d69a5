#pragma once

#include "engine/tween/TweenState.h"

namespace Engine {

/// The timeline behind a `TweenSequence`.
class SequenceState final : public TweenState {
public:
    /// An empty timeline, linear unless eased.
    SequenceState() : TweenState(0) { m_Ease = eEase::Linear; }

    /// Where the last appended step starts, in seconds.
    float m_JoinTime = 0;

    /// Plays the tween, after its delay, from that many seconds in; an endless one plays once.
    void AddTween(float i_Time, std::shared_ptr<TweenState> i_Tween);
    /// Calls back that many seconds in, on each forward loop.
    void AddCallback(float i_Time, Action i_Callback);
    /// Lengthens the timeline to at least that many seconds.
    void ExtendTo(float i_Time);

private:
    struct Step {
        float Start = 0, End = 0; ///< seconds
        std::shared_ptr<TweenState> Child;
        Action Callback;
        bool WasCalled = false;
    };

    void show(float i_Progress, eCallbacks i_Callbacks) override;
    void restart() override;
    void ended() override;

    void add(Step i_Step);
    void playForwardTo(float i_Time, eCallbacks i_Callbacks);
    void playBackTo(float i_Time);

    std::vector<Step> m_Steps; ///< by start, then in the order added
    float m_Time = 0;
};

} // namespace Engine
