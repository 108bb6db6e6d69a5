/*
 * Runs each routine to its first wait when it starts, then resumes it at the moments its wait
 * allows. A run ends when its root frame is done, its owner is gone or the owner's epoch has
 * changed; it stays in m_Runs until Sweep, so indexes hold while routines run.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Keeps a wait of a whole number of frames from losing one more to rounding.
constexpr double k_Tolerance = 1e-6;

} // namespace

RoutineHandle Scheduler::Start(Routine i_Routine, Component& i_Owner, const unsigned& i_Epoch) {
    // Keeps both the epoch's address and its present value, so a later change by the owner shows
    // as a mismatch.
    const auto run = std::make_shared<RoutineRun>(RoutineRun{std::move(i_Routine), i_Owner, &i_Epoch, i_Epoch});
    run->Innermost = run->Root.m_Frame;
    run->Innermost.promise().Run = run.get();
    m_Runs.push_back(run);
    resume(*run);
    return RoutineHandle(run);
}

void Scheduler::Resume(eMoment i_Moment) {
    // Whatever is started meanwhile has already run up to its first wait.
    for (size_t i = 0, count = m_Runs.size(); i < count; ++i) {
        // IsRunning is asked just before each resume, as a routine resumed earlier in this loop
        // may have stopped this one.
        if (isDue(*m_Runs[i], i_Moment) && m_Runs[i]->IsRunning()) resume(*m_Runs[i]);
    }
}

void Scheduler::Sweep() {
    std::erase_if(m_Runs, [](const auto& i_Run) { return !i_Run->IsRunning(); });
}

bool Scheduler::isDue(const RoutineRun& i_Run, eMoment i_Moment) {
    // A wait begun in frame 10 ends in frame 11 at the earliest, even one of 0 seconds.
    const bool isLaterUpdate = i_Moment == eMoment::Update && Time::FrameCount() > i_Run.WaitingSinceFrame;
    switch (i_Run.Waiting) {
    case Wait::eKind::Frame: return isLaterUpdate;
    case Wait::eKind::Seconds: return isLaterUpdate && Time::PreciseNow() + k_Tolerance >= i_Run.WakeAt;
    case Wait::eKind::RealSeconds: return isLaterUpdate && Time::PreciseRealNow() + k_Tolerance >= i_Run.WakeAt;
    case Wait::eKind::PhysicsStep: return i_Moment == eMoment::PhysicsStep;
    case Wait::eKind::EndOfFrame: return i_Moment == eMoment::EndOfFrame;
    }
    return false;
}

void Scheduler::resume(RoutineRun& io_Run) {
    // Read before resuming, because the routine may destroy its owner.
    const char* owner = typeid(*io_Run.Owner).name();
    io_Run.Innermost.resume();
    if (!io_Run.Root.m_Frame.done()) return;
    // Set before await_resume, so the run counts as ended even if that throws.
    io_Run.IsOver = true;
    Guarded(owner, [&] { io_Run.Root.await_resume(); });
}

} // namespace Engine
