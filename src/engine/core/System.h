#pragma once

#include <memory>

namespace Engine {

/// The moments of a frame at which the engine's modules do their work, in order.
enum class ePhase {
    Input, ///< before the first-frame hooks
    PhysicsStep, ///< once per step, after the components' hooks
    AfterPhysics, ///< once per frame, before the update hooks
    Tweens, ///< after the update hooks, timers and routines
    Navigation,
    Animation,
    Ragdolls, ///< followed by the after-posing hooks, the after-frame hooks and destruction
    Cameras,
    Effects,
    UiLayout, ///< followed by drawing and the end-of-frame routines
    EndOfFrame,
};

/// What one of the engine's modules keeps for the running application. It outlives every scene object.
class System {
public:
    /// Destroyed with the application, after its scene.
    virtual ~System() = default;
    /// Called at every phase of every frame, for each system in the order they were made.
    virtual void Run(ePhase) {}

protected:
    System() = default;

private:
    template <class T>
    friend T& GetSystem();

    /// Hands the system to the application, which clears the slot when it ends.
    static void install(std::unique_ptr<System> i_System, System*& io_Slot);
};

/// The running application's T, made on first use.
template <class T>
T& GetSystem() {
    static System* s_Slot = nullptr;
    if (!s_Slot) System::install(std::make_unique<T>(), s_Slot);
    return static_cast<T&>(*s_Slot);
}

} // namespace Engine
