#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Errors.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine {

/// One running tween: its clock, loops and callbacks. A subclass says what a point of one loop looks like.
/// Game code never sees this; it holds a `Tween`.
class TweenState {
public:
    /// Whether a change of time runs the callbacks that it passes.
    enum class eCallbacks { Run, Skip };

    /// One loop of that many seconds; a negative length counts as 0.
    explicit TweenState(float i_Seconds) : m_Duration(i_Seconds > 0 ? i_Seconds : 0) {}
    virtual ~TweenState() = default;

    eEase m_Ease = eEase::OutQuad;
    std::optional<Curve> m_Curve;
    float m_Delay = 0; ///< seconds
    int m_Loops = 1; ///< or Tween::k_Endless
    eLoopType m_LoopType = eLoopType::Restart;
    eTweenUpdate m_Update = eTweenUpdate::Normal;
    bool m_IsRelative = false;
    bool m_IsFrom = false;
    bool m_IsRealTime = false;
    bool m_IsPaused = false;
    bool m_IsInSequence = false;
    TweenId m_Id;
    Action m_OnStart, m_OnStep, m_OnComplete, m_OnKill;
    std::shared_ptr<const Action> m_OnUpdate; ///< shared, since copying a function every frame would allocate

    /// The thing it changes: killed by target with it, and ended silently when it is destroyed.
    void SetTarget(Referable& i_Target);
    /// Ends it silently when the owner is destroyed.
    void AddOwner(const Referable& i_Owner) { m_Lifelines.push_back(i_Owner.Life()); }
    /// Whether it changes that thing.
    bool HasTarget(const Referable& i_Target) const { return m_Target == &i_Target; }

    /// Neither killed nor ended, and its target and owners all alive.
    bool IsAlive() const;
    /// Whether it played to its end.
    bool IsFinished() const { return m_IsFinished; }
    /// Whether its delay is over.
    bool HasBegun() const { return m_HasBegun; }
    /// Seconds of one loop.
    float Duration() const { return m_Duration; }
    /// Seconds of all its loops; of one, if they are endless.
    double Length() const { return double(m_Duration) * (m_Loops > 0 ? m_Loops : 1); }
    /// Seconds played since the delay, over all loops.
    double Elapsed() const { return m_Elapsed; }

    /// Runs its own clock on, delay included.
    void Advance(float i_Seconds);
    /// Shows the state `i_Elapsed` seconds after the delay.
    void GoTo(double i_Elapsed, eCallbacks i_Callbacks);
    /// Shows the start again, ready for another loop of its sequence.
    void Rewind();
    /// Ends it; with `i_Complete`, first at its end with the callbacks still due, unless it is endless.
    void Kill(bool i_Complete);

protected:
    /// Reads the start value.
    virtual void begin() {}
    /// `i_Progress` is eased, and may overshoot 0..1.
    virtual void show(float i_Progress, eCallbacks i_Callbacks) = 0;
    /// A loop is about to play from the start again.
    virtual void restart() {}
    /// It has completed or was killed.
    virtual void ended() {}

    /// Calls a copy of the callback, unless the tween has died meanwhile.
    void notify(const Action& i_Callback) const;

    float m_Duration; ///< seconds of one loop

private:
    void showLoop(long i_Loop, float i_Fraction, eCallbacks i_Callbacks);
    void finish();
    bool areOwnersAlive() const;

    const Referable* m_Target = nullptr;
    std::vector<Lifeline> m_Lifelines;
    double m_Waited = 0;
    double m_Elapsed = 0;
    long m_Loop = 0; ///< the loop being shown
    bool m_HasBegun = false;
    bool m_IsFinished = false;
    bool m_IsCompleting = false;
    bool m_IsKilled = false;
};

} // namespace Engine
