/*
 * Plays child tweens and callbacks along one timeline, in steps sorted by start. Each show turns
 * progress into a time and compares it with the previous one: forward it advances the children and
 * fires callbacks, backward it rewinds the children and readies the callbacks to fire again.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <ranges>

namespace Engine {

void SequenceState::AddTween(float i_Time, std::shared_ptr<TweenState> i_Tween) {
    i_Tween->m_IsInSequence = true;
    // An endless child would give the step no finite end.
    if (i_Tween->m_Loops == Tween::k_Endless) i_Tween->m_Loops = 1;
    const float start = i_Time + i_Tween->m_Delay;
    const float end = start + float(i_Tween->Length());
    add({start, end, std::move(i_Tween), {}});
}

void SequenceState::AddCallback(float i_Time, Action i_Callback) {
    add({i_Time, i_Time, nullptr, std::move(i_Callback)});
}

void SequenceState::ExtendTo(float i_Time) {
    m_Duration = std::max(m_Duration, i_Time);
}

void SequenceState::add(Step i_Step) {
    ExtendTo(i_Step.End);
    const auto place = std::ranges::upper_bound(m_Steps, i_Step.Start, {}, &Step::Start);
    m_Steps.insert(place, std::move(i_Step));
}

void SequenceState::show(float i_Progress, eCallbacks i_Callbacks) {
    const float time = std::clamp(i_Progress, 0.f, 1.f) * m_Duration;
    // Stores the new time before any step runs. An equal time counts as forward, so a callback at
    // 0 fires on a first show at 0.
    if (time < std::exchange(m_Time, time))
        playBackTo(time);
    else
        playForwardTo(time, i_Callbacks);
}

void SequenceState::playForwardTo(float i_Time, eCallbacks i_Callbacks) {
    // By index, and testing for life each time: a callback may add steps, or kill the sequence.
    for (size_t i = 0; i < m_Steps.size() && m_Steps[i].Start <= i_Time && IsAlive(); ++i) {
        Step& step = m_Steps[i];
        if (!step.Child) {
            // Marked even when callbacks are skipped, so that one passed by a seek does not fire
            // late.
            if (!std::exchange(step.WasCalled, true) && i_Callbacks == eCallbacks::Run) notify(step.Callback);
        } else if (!step.Child->IsFinished()) {
            // Past its end a child gets its exact length, free of rounding from the subtraction.
            step.Child->GoTo(i_Time >= step.End ? step.Child->Length() : i_Time - step.Start, i_Callbacks);
        }
    }
}

void SequenceState::playBackTo(float i_Time) {
    // Latest first, so that the earliest tween of a value has the last word.
    for (Step& step : std::views::reverse(m_Steps)) {
        if (step.End < i_Time) continue;
        step.WasCalled = false;
        if (!step.Child || !step.Child->HasBegun()) continue;
        step.Child->Rewind();
        if (i_Time > step.Start) step.Child->GoTo(i_Time - step.Start, eCallbacks::Skip);
    }
}

void SequenceState::restart() {
    m_Time = 0;
    playBackTo(0);
}

void SequenceState::ended() {
    for (size_t i = 0; i < m_Steps.size(); ++i)
        if (m_Steps[i].Child) m_Steps[i].Child->Kill(false);
}

} // namespace Engine
