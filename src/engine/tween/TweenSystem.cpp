/*
 * Moves the running tweens on in the phase that matches their update setting, each by scaled or
 * real seconds. Ended ones are swept out only in the Tweens phase.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void TweenSystem::Run(ePhase i_Phase) {
    if (i_Phase == ePhase::Tweens) {
        advance(eTweenUpdate::Normal, Time::Delta(), Time::RealDelta());
        std::erase_if(m_Tweens, [](const auto& i_Tween) { return !isRunning(*i_Tween); });
    } else if (i_Phase == ePhase::Cameras) {
        advance(eTweenUpdate::Late, Time::Delta(), Time::RealDelta());
    } else if (i_Phase == ePhase::PhysicsStep) {
        // A physics step is scaled time, so at scale 0.5 a step of 0.02 s spans 0.04 s of real
        // time. The test avoids dividing by zero.
        const float realStep = Time::Scale() > 0 ? Time::k_PhysicsStep / Time::Scale() : 0;
        advance(eTweenUpdate::Fixed, Time::k_PhysicsStep, realStep);
    }
}

void TweenSystem::advance(eTweenUpdate i_Update, float i_GameSeconds, float i_RealSeconds) {
    // Tweens that the callbacks start wait for the next update.
    for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        // A callback that adds tweens may reallocate the vector, but that moves only the pointers,
        // so this reference holds.
        TweenState& tween = *m_Tweens[i];
        if (tween.m_Update != i_Update || tween.m_IsPaused || !isRunning(tween)) continue;
        // Cleared only if Advance returns normally; otherwise the tween is killed rather than
        // tried again at the next update.
        bool hasFailed = true;
        Guarded("tween", [&] {
            tween.Advance(tween.m_IsRealTime ? i_RealSeconds : i_GameSeconds);
            hasFailed = false;
        });
        if (hasFailed) tween.Kill(false);
    }
}

bool TweenSystem::IsTweening(const Referable& i_Target) const {
    return std::ranges::any_of(
        m_Tweens, [&](const auto& i_Tween) { return i_Tween->HasTarget(i_Target) && isRunning(*i_Tween); });
}

} // namespace Engine
