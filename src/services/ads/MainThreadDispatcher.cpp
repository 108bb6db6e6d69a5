/*
 * Queues work under one lock and starts it from OnUpdate. Both Action overloads wrap their action
 * in a routine, so the queue holds a single kind of item. OnCreate must have registered a
 * dispatcher before Instance is called.
 */
#include "services/ads/MainThreadDispatcher.h"

namespace Cellblock {
namespace {

Routine runAtOnce(Action i_Action) {
    i_Action();
    co_return;
}

// The parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the delay outlasts the caller.
Routine runAfter(Action i_Action, float i_Delay) {
    co_await RealSeconds{i_Delay};
    i_Action();
}

} // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!Exists()) throw std::logic_error("the MainThreadDispatcher object is missing: add it to the scene");
    return *s_Instance.Value();
}

void MainThreadDispatcher::Enqueue(Action i_Action) {
    Enqueue(runAtOnce(std::move(i_Action)));
}

void MainThreadDispatcher::Enqueue(Action i_Action, float i_Delay) {
    Enqueue(runAfter(std::move(i_Action), i_Delay));
}

void MainThreadDispatcher::Enqueue(Routine i_Sequence) {
    const std::lock_guard lock(m_Lock);
    m_Queue.push_back(std::move(i_Sequence));
}

void MainThreadDispatcher::OnCreate() {
    if (Exists()) {
        s_Instance = nullptr;
        return;
    }
    s_Instance = this;
    ListenUntilDestroyed(Scene::OnLoaded, [this] {
        if (!Exists()) s_Instance = this;
    });
    if (!Object().Parent()) Object().KeepAcrossLoads();
}

void MainThreadDispatcher::OnUpdate() {
    const std::lock_guard lock(m_Lock);
    // Work that an action queues during the drain is picked up by this same loop; the recursive
    // lock lets this thread enter Enqueue again.
    while (!m_Queue.empty()) {
        Routine next = std::move(m_Queue.front());
        m_Queue.pop_front();
        StartRoutine(std::move(next));
    }
}

void MainThreadDispatcher::OnDestroy() {
    // Another dispatcher's registration is left alone.
    if (s_Instance.Value() == this) s_Instance = nullptr;
}

} // namespace Cellblock
