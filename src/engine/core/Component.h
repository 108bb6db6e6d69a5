#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Collider;
class SceneObject;
struct Collision;

/// One behaviour of a scene object. The engine calls its hooks; a hook that is not overridden costs nothing.
class Component : public Referable {
public:
    /// Runs no hooks: remove a component with DestroyComponent, which does.
    ~Component() override;

    /// The object that owns this. Not yet known in the constructor.
    SceneObject& Object() const { return *m_Object; }
    /// Unique among the application's objects and components, and ascending in creation order.
    int InstanceId() const { return m_InstanceId; }
    /// Each hook runs over all components in ascending order of this.
    virtual int ExecutionOrder() const { return 0; }

    /// The component's own switch, whatever its object's activity.
    bool IsEnabled() const { return m_IsEnabled; }
    /// On an active object the enable or disable hook runs inside the call.
    void SetEnabled(bool i_IsEnabled);
    /// True from the enable hook to the disable hook.
    bool IsActiveAndEnabled() const { return m_IsLive; }
    /// Removes this component, but not its object, late in the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive one it never
    /// starts.
    RoutineHandle StartRoutine(Routine i_Routine);
    /// Ends every routine that this component started, at its next wait.
    void StopAllRoutines() { ++m_RoutineEpoch; }
    /// Calls back after seconds of game time, even if the object is inactive by then, but not if it is destroyed.
    RoutineHandle StartTimer(float i_Delay, Action i_Action);
    /// Cancels every timer that this component started.
    void StopAllTimers() { ++m_TimerEpoch; }

    /// Subscribes a method of this component, or a function, until the component is disabled.
    template <class Handler, class... Args>
    void Listen(Event<Args...>& i_Event, Handler i_Handler) {
        releaseOnDisable(i_Event.Subscribe(*this, std::move(i_Handler)));
    }
    /// The same, until the component is destroyed, so that a disabled one still hears it.
    template <class Handler, class... Args>
    void ListenUntilDestroyed(Event<Args...>& i_Event, Handler i_Handler) {
        i_Event.Subscribe(*this, std::move(i_Handler));
    }
    /// Ends one subscription of the method early.
    template <class Method>
    void StopListening(EventBase& i_Event, Method i_Method) {
        i_Event.Unsubscribe(*this, i_Method);
    }

protected:
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it is enabled, before any of the hooks below.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After the animators and ragdolls have posed the bones.
    virtual void OnAfterPosing() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if the creation hook ran.
    virtual void OnDestroy() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    /// The object itself has been given another parent. Runs on an inactive one too.
    virtual void OnParentChanged(bool /*i_KeptWorldPose*/) {}

    /// Contacts reach every started component of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class HookList;
    friend class Scene;
    friend class SceneObject;

    using Hook = void (Component::*)();
    enum class eFrameHook { PhysicsStep, Update, AfterPosing, LateUpdate };

    static constexpr unsigned bitOf(eFrameHook i_Hook) { return 1u << unsigned(i_Hook); }

    /// An override is out of reach from here, or else has its own class in its type.
    template <class T>
    static constexpr unsigned frameHooksOf() {
        // clang-format off
        return (requires { { &T::OnPhysicsStep } -> std::same_as<Hook>; } ? 0 : bitOf(eFrameHook::PhysicsStep)) |
               (requires { { &T::OnUpdate } -> std::same_as<Hook>; } ? 0 : bitOf(eFrameHook::Update)) |
               (requires { { &T::OnAfterPosing } -> std::same_as<Hook>; } ? 0 : bitOf(eFrameHook::AfterPosing)) |
               (requires { { &T::OnLateUpdate } -> std::same_as<Hook>; } ? 0 : bitOf(eFrameHook::LateUpdate));
        // clang-format on
    }

    static bool runsBefore(const Component* i_A, const Component* i_B);
    void call(Hook i_Hook);
    void createIfDue();
    void enableIfDue();
    void startIfDue();
    void disableIfDue();
    void releaseOnDisable(std::shared_ptr<Subscription> i_Subscription);

    SceneObject* m_Object = nullptr;
    int m_InstanceId = 0;
    int m_Order = 0;
    unsigned m_FrameHooks = 0;
    unsigned m_ListedFor = 0;
    unsigned m_RoutineEpoch = 0;
    unsigned m_TimerEpoch = 0;
    bool m_IsEnabled = true;
    bool m_IsLive = false;
    bool m_HasHadCreate = false;
    bool m_HasHadStart = false;
    bool m_IsBeingDestroyed = false;
    std::vector<std::shared_ptr<Subscription>> m_UntilDisabled;
};

} // namespace Engine
