/*
 * Builds the value tweens, delayed calls and sequences, and turns each kill request into a test
 * that TweenSystem applies to its running tweens. The system owns the states; callers receive
 * handles that do not keep them alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace Engine::Tweens {
namespace {

class ValueState final : public TweenState {
public:
    ValueState(std::function<Vec4()> i_Get, std::function<void(const Vec4&)> i_Set, Vec4 i_To, float i_Seconds)
        : TweenState(i_Seconds), m_Get(std::move(i_Get)), m_Set(std::move(i_Set)), m_To(i_To) {}

private:
    void begin() override {
        // Runs once in a tween's life, so a relative target is added only once: from 2 with a
        // relative 3, m_To becomes 5 and stays there through later loops.
        m_From = m_Get();
        if (m_IsRelative) m_To += m_From;
    }
    void show(float i_Progress, eCallbacks) override {
        // At exactly 1 the target itself is written, since the sum could miss it by rounding.
        // Progress outside 0..1 carries the value past either end.
        m_Set(i_Progress == 1 ? m_To : m_From + (m_To - m_From) * i_Progress);
    }

    std::function<Vec4()> m_Get;
    std::function<void(const Vec4&)> m_Set;
    Vec4 m_From{0}, m_To;
};

/// A tween of nothing: only its completion matters.
class CallState final : public TweenState {
public:
    // The wait is the tween's duration and the call sits in the OnComplete slot, so killing it
    // with completion makes the call early, while a plain kill drops it.
    CallState(float i_Seconds, Action i_Callback) : TweenState(i_Seconds) {
        m_IsRealTime = true;
        m_OnComplete = std::move(i_Callback);
    }

private:
    void show(float, eCallbacks) override {}
};

} // namespace

Tween Detail::StartValue(Referable& i_Target, std::function<Vec4()> i_Get, std::function<void(const Vec4&)> i_Set,
                         Vec4 i_To, float i_Seconds) {
    const auto state = StartTweenState<ValueState>(std::move(i_Get), std::move(i_Set), i_To, i_Seconds);
    // The state is already registered, but it first advances in a later update, so the target and
    // chained settings are in place by then.
    state->SetTarget(i_Target);
    return Tween(state);
}

Tween Detail::StartCall(Referable& i_Owner, float i_Seconds, Action i_Callback) {
    // Adds an owner and no target, which is why KillTarget does not find delayed calls.
    return After(i_Seconds, std::move(i_Callback)).Owner(i_Owner);
}

Tween After(float i_Seconds, Action i_Callback) {
    return Tween(StartTweenState<CallState>(i_Seconds, std::move(i_Callback)));
}

TweenSequence Sequence(Referable& i_Target) {
    const auto state = StartTweenState<SequenceState>();
    state->SetTarget(i_Target);
    return TweenSequence(state);
}

void KillTarget(const Referable& i_Target, bool i_Complete) {
    GetSystem<TweenSystem>().Kill([&](const TweenState& i_Tween) { return i_Tween.HasTarget(i_Target); }, i_Complete);
}

void KillId(const TweenId& i_Id, bool i_Complete) {
    GetSystem<TweenSystem>().Kill([&](const TweenState& i_Tween) { return i_Tween.m_Id.Matches(i_Id); }, i_Complete);
}

void KillAll(bool i_Complete) {
    // With an empty list no id can match, so every running tween counts as unlisted.
    KillAllExcept({}, i_Complete);
}

void KillAllExcept(std::span<const TweenId> i_Spared, bool i_Complete) {
    const auto isUnlisted = [&](const TweenState& i_Tween) {
        // A tween without an id matches nothing in the list, so it is killed too.
        return std::ranges::none_of(i_Spared, [&](const TweenId& i_Id) { return i_Id.Matches(i_Tween.m_Id); });
    };
    GetSystem<TweenSystem>().Kill(isUnlisted, i_Complete);
}

bool IsTweening(const Referable& i_Target) {
    return GetSystem<TweenSystem>().IsTweening(i_Target);
}

} // namespace Engine::Tweens
