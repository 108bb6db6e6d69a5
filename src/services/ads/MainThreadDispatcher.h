#pragma once

#include "framework/Game.h"

#include <deque>
#include <mutex>

namespace Cellblock {

/// Moves work from an ad network's threads to the main thread, where it runs once a frame in the order it came.
class MainThreadDispatcher final : public Component {
public:
    /// Throws when none is registered.
    static MainThreadDispatcher& Instance();
    static bool Exists() { return s_Instance.Value() != nullptr; }

    // Safe on any thread.
    void Enqueue(Action i_Action);
    /// Runs `i_Delay` seconds of real time after the next drain.
    void Enqueue(Action i_Action, float i_Delay);
    void Enqueue(Routine i_Sequence);

protected:
    /// A second dispatcher leaves none registered until the next scene load.
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static inline Global<MainThreadDispatcher*> s_Instance;

    std::recursive_mutex m_Lock; ///< held through a drain, whose actions may queue more
    std::deque<Routine> m_Queue;
};

} // namespace Cellblock
