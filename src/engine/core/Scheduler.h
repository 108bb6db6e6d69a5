#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// A started routine, and what it waits for.
struct RoutineRun {
    Routine Root;
    Ref<Component> Owner;
    const unsigned* OwnerEpoch; ///< the owner stops all of its routines by changing this
    unsigned Epoch;
    bool IsOver = false;

    Routine::Frame Innermost;
    Wait::eKind Waiting = Wait::eKind::Frame;
    double WakeAt = 0;
    std::int64_t WaitingSinceFrame = 0;

    bool IsRunning() const { return !IsOver && Owner && *OwnerEpoch == Epoch; }
};

/// Resumes routines when their waits are over, in the order they were started.
class Scheduler final {
public:
    enum class eMoment { Update, PhysicsStep, EndOfFrame };

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine i_Routine, Component& i_Owner, const unsigned& i_Epoch);
    void Resume(eMoment i_Moment);
    /// Frees what has ended. No routine may be on the stack.
    void Sweep();

private:
    static bool isDue(const RoutineRun& i_Run, eMoment i_Moment);
    static void resume(RoutineRun& io_Run);

    std::vector<std::shared_ptr<RoutineRun>> m_Runs;
};

} // namespace Engine
