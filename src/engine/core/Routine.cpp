/*
 * Ties nested coroutines and their waits to one RoutineRun. An awaited routine takes over its
 * caller's Run and resumes that caller when it finishes, while a Wait records in the Run which
 * frame is innermost and when it is due. Stopping only marks the run as over.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame i_Frame) noexcept {
    const promise_type& promise = i_Frame.promise();
    if (promise.Caller) return promise.Caller;
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (m_Frame) m_Frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame i_Caller) {
    promise_type& promise = m_Frame.promise();
    promise.Run = i_Caller.promise().Run;
    promise.Caller = i_Caller;
    // Once the run is over the child is not entered: the no-op handle returns control to whoever
    // resumed the run, and the caller stays suspended.
    if (promise.Run->IsRunning()) return m_Frame;
    return std::noop_coroutine();
}

void Routine::await_resume() const {
    if (m_Frame.promise().Error) std::rethrow_exception(m_Frame.promise().Error);
}

void Wait::await_suspend(Routine::Frame i_Frame) const {
    RoutineRun& run = *i_Frame.promise().Run;
    run.Innermost = i_Frame;
    run.Waiting = m_Kind;
    run.WaitingSinceFrame = Time::FrameCount();
    run.WakeAt = (m_Kind == eKind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow()) + m_Seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = m_Run.lock()) run->IsOver = true;
}

// By value, because the coroutine starts later and needs its own copy of the handle in its frame.
Routine RoutineHandle::waitFor(RoutineHandle i_Other) {
    while (i_Other.IsRunning()) co_await NextFrame{};
}

} // namespace Engine
