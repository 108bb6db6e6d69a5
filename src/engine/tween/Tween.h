#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Curve;
class TweenState;

/// `Restart` plays every loop from the start; `Yoyo` plays every second loop backwards.
enum class eLoopType { Restart, Yoyo };
BOOST_DESCRIBE_ENUM(eLoopType, Restart, Yoyo)

/// When in the frame a tween advances: after the update hooks, after the after-frame hooks, or with each physics step.
enum class eTweenUpdate { Normal, Late, Fixed };

/// Makes a plain callback of a lambda, or of a method of `i_Owner`.
template <typename TOwner, typename TCallback>
std::function<void()> BindTweenCallback(TOwner& i_Owner, TCallback i_Callback) {
    if constexpr (std::is_member_function_pointer_v<TCallback>)
        return [&i_Owner, i_Callback] { (i_Owner.*i_Callback)(); };
    else
        return i_Callback;
}

/// A copyable handle to a tween, a sequence or a delayed call; `Tweens.h` starts them. Dropping the handle stops
/// nothing, and every call on an empty or ended one is harmless. Settings chain, straight after the start:
///
///     m_Tween.Kill();
///     m_Tween = Tweens::Move(m_Door, open, 0.4f).Ease(eEase::OutSine).OnComplete(*this, &Cell::openedCallback);
class Tween {
public:
    /// The count for `Loops` that never ends.
    static constexpr int k_Endless = -1;

    /// An empty handle, or one on a tween that `Tweens.h` started.
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> i_State) : m_State(std::move(i_State)) {}

    /// Out-quad unless set; a sequence is linear.
    Tween Ease(eEase i_Ease) const;
    /// An authored curve over 0..1 in place of an ease.
    Tween Ease(const Curve& i_Curve) const;
    /// Waits before the first loop. The start value is read after the wait.
    Tween Delay(float i_Seconds) const;
    /// Plays `i_Count` times in all (0 plays once); a yoyo's way back counts as a loop.
    Tween Loops(int i_Count, eLoopType i_Type = eLoopType::Restart) const;
    /// The given value is added to the start value.
    Tween Relative(bool i_IsRelative = true) const;
    /// Runs from the given value to the one found at the beginning.
    Tween From() const;
    /// Ignores the time scale. Delayed calls do so already; `RealTime(false)` puts them on scaled time.
    Tween RealTime(bool i_IsRealTime = true) const;
    /// Which of the frame's updates moves it on.
    Tween UpdateIn(eTweenUpdate i_Update) const;
    /// Names it, so that a kill by id finds it, or spares it.
    Tween Id(TweenId i_Id) const;
    /// Ends silently when `i_Owner` is destroyed, as it does when its target is. Callbacks may then capture the owner.
    Tween Owner(Referable& i_Owner) const;

    /// Once, after the delay. Each kind of callback has one slot: a second one replaces the first.
    Tween OnStart(std::function<void()> i_Callback) const;
    /// After each new value.
    Tween OnUpdate(std::function<void()> i_Callback) const;
    /// At the end of each loop.
    Tween OnStep(std::function<void()> i_Callback) const;
    /// At the end of the last loop. The handle is already dead by then.
    Tween OnComplete(std::function<void()> i_Callback) const;
    /// After completing or being killed, but not when the target or owner was destroyed.
    Tween OnKill(std::function<void()> i_Callback) const;

    /// `Owner` and `OnUpdate` at once; the callback is a lambda or a method of the owner.
    template <typename TOwner, typename TCallback>
    Tween OnUpdate(TOwner& i_Owner, TCallback i_Callback) const {
        return Owner(i_Owner).OnUpdate(BindTweenCallback(i_Owner, std::move(i_Callback)));
    }
    /// `Owner` and `OnComplete` at once; the callback is a lambda or a method of the owner.
    template <typename TOwner, typename TCallback>
    Tween OnComplete(TOwner& i_Owner, TCallback i_Callback) const {
        return Owner(i_Owner).OnComplete(BindTweenCallback(i_Owner, std::move(i_Callback)));
    }

    /// Ends it where it is, or with `i_Complete` as `Complete` does.
    void Kill(bool i_Complete = false) const;
    /// Jumps to the end now and runs the callbacks still due. An endless tween has no end, and is only killed.
    void Complete() const { Kill(true); }
    /// Holds it where it is until it is resumed.
    void Pause() const;
    /// Plays a paused one on from where it stood.
    void Resume() const;
    /// Shows the state `i_Seconds` after the delay, skipping callbacks, and plays on from there.
    void Seek(float i_Seconds) const;

    /// Neither completed nor killed; it may be waiting or paused.
    bool IsAlive() const;
    /// Alive and not paused.
    bool IsPlaying() const;
    /// The same as IsAlive.
    explicit operator bool() const { return IsAlive(); }
    /// Seconds played since the delay, over all loops; 0 once ended.
    float Elapsed() const;
    /// Seconds of one loop; 0 once ended.
    float Duration() const;

private:
    friend class TweenSequence;

    std::weak_ptr<TweenState> m_State;
};

/// A tween made of steps. Add the steps first and the settings last, all in the call that starts it:
///
///     m_Tween = Tweens::Sequence(*this).Append(rise).Join(turn).AppendInterval(1).Append(fall).Loops(2);
///
/// A tween added to a sequence belongs to it: it follows the sequence's clock, and kills by id or target pass it by.
class TweenSequence final : public Tween {
public:
    using Tween::Tween;

    /// Plays `i_Tween`, with its delay and loops, after everything added so far. An endless one plays once.
    TweenSequence Append(const Tween& i_Tween) const;
    /// Plays `i_Tween` from where the last appended step starts.
    TweenSequence Join(const Tween& i_Tween) const;
    /// Plays `i_Tween` from `i_Seconds` into the sequence.
    TweenSequence Insert(float i_Seconds, const Tween& i_Tween) const;
    /// Waits that long after everything added so far.
    TweenSequence AppendInterval(float i_Seconds) const;
    /// Calls back after everything added so far, on each forward loop.
    TweenSequence AppendCallback(std::function<void()> i_Callback) const;
    /// Calls back at `i_Seconds` into the sequence, on each forward loop.
    TweenSequence InsertCallback(float i_Seconds, std::function<void()> i_Callback) const;
};

} // namespace Engine
