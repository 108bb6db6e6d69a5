/*
 * Implements the handles through which callers set up, steer and query tweens and sequences. A
 * handle holds only a weak pointer to the state, so settings and controls have no effect once the
 * tween has ended, and queries answer 0 or false. Setters write into the shared state and return a
 * copy of the handle, so calls can be chained and all copies act on the same tween.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceState.h"

#include <algorithm>

namespace Engine {
namespace {

/// Null once the tween has ended.
std::shared_ptr<TweenState> living(const std::weak_ptr<TweenState>& i_State) {
    // The lock also keeps the state in existence until the caller is done with it.
    auto state = i_State.lock();
    return state && state->IsAlive() ? state : nullptr;
}

// The cast is unchecked, so this may be given only the state of a TweenSequence.
std::shared_ptr<SequenceState> livingSequence(const std::weak_ptr<TweenState>& i_State) {
    return std::static_pointer_cast<SequenceState>(living(i_State));
}

} // namespace

Tween Tween::Ease(eEase i_Ease) const {
    if (const auto state = living(m_State)) {
        state->m_Ease = i_Ease;
        // Drops a curve set earlier through the other overload, so that the last call of the two
        // decides.
        state->m_Curve.reset();
    }
    return *this;
}

Tween Tween::Ease(const Curve& i_Curve) const {
    if (const auto state = living(m_State)) state->m_Curve = i_Curve;
    return *this;
}

Tween Tween::Delay(float i_Seconds) const {
    if (const auto state = living(m_State)) state->m_Delay = std::max(i_Seconds, 0.f);
    return *this;
}

Tween Tween::Loops(int i_Count, eLoopType i_Type) const {
    if (const auto state = living(m_State)) {
        // Any negative count means endless, and 0 is raised to 1.
        state->m_Loops = i_Count < 0 ? k_Endless : std::max(i_Count, 1);
        state->m_LoopType = i_Type;
    }
    return *this;
}

Tween Tween::Relative(bool i_IsRelative) const {
    if (const auto state = living(m_State)) state->m_IsRelative = i_IsRelative;
    return *this;
}

Tween Tween::From() const {
    if (const auto state = living(m_State)) state->m_IsFrom = true;
    return *this;
}

Tween Tween::RealTime(bool i_IsRealTime) const {
    if (const auto state = living(m_State)) state->m_IsRealTime = i_IsRealTime;
    return *this;
}

Tween Tween::UpdateIn(eTweenUpdate i_Update) const {
    if (const auto state = living(m_State)) state->m_Update = i_Update;
    return *this;
}

Tween Tween::Id(TweenId i_Id) const {
    if (const auto state = living(m_State)) state->m_Id = std::move(i_Id);
    return *this;
}

Tween Tween::Owner(Referable& i_Owner) const {
    if (const auto state = living(m_State)) state->AddOwner(i_Owner);
    return *this;
}

Tween Tween::OnStart(Action i_Callback) const {
    if (const auto state = living(m_State)) state->m_OnStart = std::move(i_Callback);
    return *this;
}

Tween Tween::OnUpdate(Action i_Callback) const {
    if (const auto state = living(m_State)) state->m_OnUpdate = std::make_shared<const Action>(std::move(i_Callback));
    return *this;
}

Tween Tween::OnStep(Action i_Callback) const {
    if (const auto state = living(m_State)) state->m_OnStep = std::move(i_Callback);
    return *this;
}

Tween Tween::OnComplete(Action i_Callback) const {
    if (const auto state = living(m_State)) state->m_OnComplete = std::move(i_Callback);
    return *this;
}

Tween Tween::OnKill(Action i_Callback) const {
    if (const auto state = living(m_State)) state->m_OnKill = std::move(i_Callback);
    return *this;
}

void Tween::Kill(bool i_Complete) const {
    if (const auto state = living(m_State)) state->Kill(i_Complete);
}

void Tween::Pause() const {
    if (const auto state = living(m_State)) state->m_IsPaused = true;
}

void Tween::Resume() const {
    if (const auto state = living(m_State)) state->m_IsPaused = false;
}

void Tween::Seek(float i_Seconds) const {
    // Callbacks that a sequence passes on the way are not run.
    if (const auto state = living(m_State)) state->GoTo(i_Seconds, TweenState::eCallbacks::Skip);
}

bool Tween::IsAlive() const {
    return living(m_State) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = living(m_State);
    return state && !state->m_IsPaused;
}

float Tween::Elapsed() const {
    const auto state = living(m_State);
    return state ? float(state->Elapsed()) : 0;
}

float Tween::Duration() const {
    const auto state = living(m_State);
    return state ? state->Duration() : 0;
}

TweenSequence TweenSequence::Append(const Tween& i_Tween) const {
    // Moves the join time to the present end, so that this tween and any joined after it start
    // together. On a timeline of 2 seconds, both start at 2.
    if (const auto sequence = livingSequence(m_State)) sequence->m_JoinTime = sequence->Duration();
    return Join(i_Tween);
}

TweenSequence TweenSequence::Join(const Tween& i_Tween) const {
    const auto sequence = livingSequence(m_State);
    // The 0 merely fills in for a sequence that has ended, to which Insert adds nothing.
    return Insert(sequence ? sequence->m_JoinTime : 0, i_Tween);
}

TweenSequence TweenSequence::Insert(float i_Seconds, const Tween& i_Tween) const {
    const auto sequence = livingSequence(m_State);
    const auto child = living(i_Tween.m_State);
    // A tween meant for an ended sequence is killed, as it would otherwise be left to run by
    // itself. One that has already ended is passed over.
    if (!sequence)
        i_Tween.Kill();
    else if (child)
        sequence->AddTween(i_Seconds, child);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float i_Seconds) const {
    if (const auto sequence = livingSequence(m_State)) {
        // Read before the timeline grows, so a tween joined next starts with the gap and not after
        // it: an interval of 1 on 3 seconds leaves the join time at 3 and the length at 4.
        sequence->m_JoinTime = sequence->Duration();
        sequence->ExtendTo(sequence->Duration() + i_Seconds);
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Action i_Callback) const {
    // An interval of 0 adds no length but moves the join time to the end, where the callback goes
    // too.
    return AppendInterval(0).InsertCallback(Duration(), std::move(i_Callback));
}

TweenSequence TweenSequence::InsertCallback(float i_Seconds, Action i_Callback) const {
    if (const auto sequence = livingSequence(m_State)) sequence->AddCallback(i_Seconds, std::move(i_Callback));
    return *this;
}

} // namespace Engine
