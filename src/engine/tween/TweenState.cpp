/*
 * Drives one tween along its timeline. Advance counts off the delay and hands the time beyond it
 * to GoTo, which turns elapsed seconds into a loop number and a fraction; showLoop then applies
 * loop type and ease before the subclass's show. Callbacks may kill the tween or destroy an owner,
 * so liveness is tested again before going on.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace Engine {
namespace {

/// Frame times that add up to a duration on paper can fall short of it by rounding.
constexpr double k_Tolerance = 1e-6;

void call(Action i_Callback) {
    if (i_Callback) Guarded("tween callback", i_Callback);
}

} // namespace

void TweenState::SetTarget(Referable& i_Target) {
    m_Target = &i_Target;
    AddOwner(i_Target);
}

bool TweenState::areOwnersAlive() const {
    return std::all_of(m_Lifelines.begin(), m_Lifelines.end(), [](const Lifeline& i_Life) { return i_Life.IsAlive(); });
}

bool TweenState::IsAlive() const {
    return !m_IsKilled && areOwnersAlive();
}

void TweenState::Advance(float i_Seconds) {
    double time = m_Elapsed + i_Seconds;
    if (!m_HasBegun) {
        m_Waited += i_Seconds;
        if (m_Waited + k_Tolerance < m_Delay) return;
        // Time beyond the delay is kept: with a 0.5 s delay and 0.2 s frames, the third frame
        // starts the tween at 0.1 s.
        time = m_Waited - m_Delay;
    }
    GoTo(time, eCallbacks::Run);
}

void TweenState::GoTo(double i_Elapsed, eCallbacks i_Callbacks) {
    if (!IsAlive()) return;
    const bool isCallingBack = i_Callbacks == eCallbacks::Run;
    if (!m_HasBegun) {
        m_HasBegun = true;
        if (isCallingBack) notify(m_OnStart);
        if (!IsAlive()) return;
        begin();
    }

    const bool isEndless = m_Loops == Tween::k_Endless;
    const bool isAtEnd = !isEndless && i_Elapsed + k_Tolerance >= Length();
    m_Elapsed = isAtEnd ? Length() : std::max(i_Elapsed, 0.0);

    // The end belongs to the last loop: three 1 s loops finish as loop 2 at fraction 1, not loop 3
    // at 0.
    long loop = isAtEnd ? m_Loops - 1 : m_Loop;
    float fraction = 1;
    if (!isAtEnd && m_Duration > 0) {
        loop = long(m_Elapsed / m_Duration);
        fraction = float(m_Elapsed / m_Duration - double(loop));
    }

    // A long frame may pass the ends of several loops.
    while (isCallingBack && m_Loop < loop) {
        // With 0.5 s loops, a jump from 0 to 1.2 s shows the ends of loops 0 and 1, then loop 2 at
        // 0.4.
        showLoop(m_Loop++, 1, i_Callbacks);
        notify(m_OnStep);
        if (!IsAlive()) return;
        if (m_LoopType == eLoopType::Restart) restart();
    }
    m_Loop = loop;
    showLoop(loop, fraction, i_Callbacks);
    if (!isCallingBack) return;

    if (const auto update = m_OnUpdate; update && *update && IsAlive()) Guarded("tween callback", *update);
    if (!isAtEnd) return;
    notify(m_OnStep);
    if (IsAlive()) finish();
}

void TweenState::showLoop(long i_Loop, float i_Fraction, eCallbacks i_Callbacks) {
    const bool isOnWayBack = m_LoopType == eLoopType::Yoyo && i_Loop % 2 == 1;
    const float time = isOnWayBack ? 1 - i_Fraction : i_Fraction;
    const float progress = m_Curve ? m_Curve->Evaluate(time) : ApplyEase(m_Ease, time);
    show(m_IsFrom ? 1 - progress : progress, isOnWayBack ? eCallbacks::Skip : i_Callbacks);
}

void TweenState::finish() {
    m_IsFinished = true;
    if (m_IsInSequence) return notify(m_OnComplete); // it lives on, for the sequence's next loop
    // Set before the callbacks, so that they find the tween already ended. OnComplete may destroy
    // an owner, hence the new test before OnKill.
    m_IsKilled = true;
    call(std::move(m_OnComplete));
    ended();
    if (areOwnersAlive()) call(std::move(m_OnKill));
}

void TweenState::Rewind() {
    if (!m_HasBegun || !IsAlive()) return;
    // m_HasBegun stays set, so a replay neither reads the start value again nor repeats OnStart.
    m_IsFinished = false;
    m_Elapsed = 0;
    m_Loop = 0;
    restart();
    if (m_Duration > 0) showLoop(0, 0, eCallbacks::Skip);
}

void TweenState::Kill(bool i_Complete) {
    if (i_Complete && m_Loops != Tween::k_Endless && !m_IsFinished) {
        if (m_IsCompleting) return; // asked again by one of its own callbacks
        m_IsCompleting = true;
        // A tween still in its delay begins here first. One that dies in finish has had its
        // OnKill, and the next test prevents a second.
        GoTo(Length(), eCallbacks::Run);
    }
    if (!IsAlive()) return;
    m_IsKilled = true;
    ended();
    if (areOwnersAlive()) call(std::move(m_OnKill));
}

void TweenState::notify(const Action& i_Callback) const {
    if (i_Callback && IsAlive()) call(i_Callback);
}

} // namespace Engine
