#pragma once

#include "engine/core/System.h"
#include "engine/tween/TweenState.h"

namespace Engine {

/// Owns the running tweens and advances them in the order they were made.
class TweenSystem final : public System {
public:
    /// Moves on the tweens of each update in its phase, and forgets the ended ones.
    void Run(ePhase i_Phase) override;

    /// Runs the tween from the next update on.
    void Add(std::shared_ptr<TweenState> i_Tween) { m_Tweens.push_back(std::move(i_Tween)); }

    /// Kills the matching tweens that are running now; those that their callbacks start are spared.
    template <typename TMatch>
    void Kill(TMatch i_Matches, bool i_Complete) {
        for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
            TweenState& tween = *m_Tweens[i];
            if (isRunning(tween) && i_Matches(tween)) tween.Kill(i_Complete);
        }
    }

    /// Whether a running tween, outside any sequence, changes that thing.
    bool IsTweening(const Referable& i_Target) const;

private:
    static bool isRunning(const TweenState& i_Tween) { return !i_Tween.m_IsInSequence && i_Tween.IsAlive(); }

    void advance(eTweenUpdate i_Update, float i_GameSeconds, float i_RealSeconds);

    /// Ended tweens stay until the sweep after an update, so none is freed while its code is on the stack.
    std::vector<std::shared_ptr<TweenState>> m_Tweens;
};

/// Makes a tween and sets it running.
template <typename TState, typename... TArguments>
std::shared_ptr<TState> StartTweenState(TArguments&&... i_Arguments) {
    auto state = std::make_shared<TState>(std::forward<TArguments>(i_Arguments)...);
    GetSystem<TweenSystem>().Add(state);
    return state;
}

} // namespace Engine
