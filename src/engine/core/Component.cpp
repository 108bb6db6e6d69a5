/*
 * Moves a component through creation, enabling, start and disabling. Each "IfDue" method checks
 * the flags itself and does nothing when its step is not due, so it can be called after whatever
 * change may matter. Routines and timers are handed to the scene with the epoch current at their
 * start; raising the epoch cancels the earlier ones and spares later ones.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace Engine {
namespace {

Routine callAfter(float i_Delay, Action i_Action) {
    co_await Seconds{i_Delay};
    if (i_Action) i_Action();
}

} // namespace

Component::~Component() = default;

void Component::SetEnabled(bool i_IsEnabled) {
    m_IsEnabled = i_IsEnabled;
    // The conditions of the two calls exclude each other, so one switch runs at most one hook
    // unless a hook changes the state itself.
    disableIfDue();
    enableIfDue();
}

void Component::DestroyComponent() {
    Scene::current().m_DoomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine i_Routine) {
    if (!m_Object->IsActiveInHierarchy()) return {};
    return Scene::current().m_Routines.Start(std::move(i_Routine), *this, m_RoutineEpoch);
}

RoutineHandle Component::StartTimer(float i_Delay, Action i_Action) {
    if (!Life().IsAlive()) return {};
    return Scene::current().m_Timers.Start(callAfter(i_Delay, std::move(i_Action)), *this, m_TimerEpoch);
}

// Ties in order fall back on age: order 0 with id 7 runs before order 1 with id 3, but after order
// 0 with id 5.
bool Component::runsBefore(const Component* i_A, const Component* i_B) {
    return std::pair(i_A->m_Order, i_A->m_InstanceId) < std::pair(i_B->m_Order, i_B->m_InstanceId);
}

void Component::call(Hook i_Hook) {
    Guarded(typeid(*this).name(), [&] { (this->*i_Hook)(); });
}

void Component::createIfDue() {
    if (m_HasHadCreate || m_IsBeingDestroyed || !m_Object->IsActiveInHierarchy()) return;
    // Set before the hook, as in the methods below, so that a hook which changes activity cannot
    // run itself again.
    m_HasHadCreate = true;
    call(&Component::OnCreate);
}

void Component::enableIfDue() {
    if (m_IsLive || !m_IsEnabled || !m_HasHadCreate || m_IsBeingDestroyed || !m_Object->IsActiveInHierarchy()) return;
    m_IsLive = true;
    Scene::current().enlist(*this);
    call(&Component::OnEnable);
}

void Component::startIfDue() {
    if (m_HasHadStart || !m_IsLive) return;
    m_HasHadStart = true;
    call(&Component::OnStart);
}

void Component::disableIfDue() {
    if (!m_IsLive || (m_IsEnabled && !m_IsBeingDestroyed && m_Object->IsActiveInHierarchy())) return;
    m_IsLive = false;
    // Released before the hook, so OnDisable already runs without these subscriptions.
    for (const auto& subscription : m_UntilDisabled) subscription->Release();
    m_UntilDisabled.clear();
    call(&Component::OnDisable);
}

void Component::releaseOnDisable(std::shared_ptr<Subscription> i_Subscription) {
    // One that its event has dropped is held by nobody else.
    std::erase_if(m_UntilDisabled, [](const auto& i_Held) { return i_Held.use_count() == 1; });
    m_UntilDisabled.push_back(std::move(i_Subscription));
}

} // namespace Engine
