#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineRun;

/// A timed sequence: a coroutine that a component starts, or that another routine awaits. It does nothing until then.
/// Write it as a named function with parameters by value, never as a capturing lambda.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Finish : std::suspend_always {
            /// Hands control back to the awaiting routine, if there is one.
            std::coroutine_handle<> await_suspend(Frame i_Frame) noexcept;
        };

        /// The language's protocol: a routine starts suspended and keeps the error that ends it.
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        RoutineRun* Run = nullptr;
        Frame Caller;
        std::exception_ptr Error;
    };

    /// Takes the coroutine over; the other one is left empty.
    Routine(Routine&& i_Other) noexcept : m_Frame(std::exchange(i_Other.m_Frame, {})) {}
    /// Destroys the coroutine, wherever it stands.
    ~Routine();

    /// Awaiting a routine runs it inside the awaiter's run, and rethrows what it throws.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame i_Caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame i_Frame) : m_Frame(i_Frame) {}

    Frame m_Frame;
};

/// What a routine can `co_await`, other than a routine.
class Wait : public std::suspend_always {
public:
    enum class eKind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame };

    /// Parks the routine's run until the wait is over.
    void await_suspend(Routine::Frame i_Frame) const;

protected:
    explicit Wait(eKind i_Kind, float i_Seconds = 0) : m_Kind(i_Kind), m_Seconds(i_Seconds) {}

private:
    eKind m_Kind;
    float m_Seconds;
};

/// Never resumes in the frame that began it.
struct NextFrame final : Wait {
    NextFrame() : Wait(eKind::Frame) {}
};

/// Resumes after drawing.
struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(eKind::EndOfFrame) {}
};

/// Resumes after the next physics step.
struct PhysicsStep final : Wait {
    PhysicsStep() : Wait(eKind::PhysicsStep) {}
};

/// Game time. Even 0 seconds cost a frame.
struct Seconds final : Wait {
    explicit Seconds(float i_Seconds) : Wait(eKind::Seconds, i_Seconds) {}
};

/// Real time, whatever the time scale. Even 0 seconds cost a frame.
struct RealSeconds final : Wait {
    explicit RealSeconds(float i_Seconds) : Wait(eKind::RealSeconds, i_Seconds) {}
};

/// Names a started routine or timer. Dropping the handle does not stop it; all of it is harmless on an empty one.
class RoutineHandle final {
public:
    /// An empty one names nothing.
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> i_Run) : m_Run(std::move(i_Run)) {}

    /// False once the routine has ended, been stopped or lost its owner, and for an empty handle.
    bool IsRunning() const;
    /// From inside the routine itself, this takes effect at its next wait.
    void Stop();
    /// For another routine to await: ends when this one has.
    Routine Finished() const { return waitFor(*this); }

private:
    static Routine waitFor(RoutineHandle i_Other);

    std::weak_ptr<RoutineRun> m_Run;
};

} // namespace Engine
