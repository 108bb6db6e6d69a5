/*
 * Keeps an event's subscriptions in a shared list that add, remove and Unsubscribe replace with a
 * filtered copy. A raise walks the list it found at its start, so handlers may subscribe,
 * unsubscribe or raise again meanwhile. Release only stamps the subscription with a running count;
 * the entry itself leaves at the next copy.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {
namespace {

/// Counts releases, so that a raise can tell those before it from those during it.
std::uint64_t s_Releases = 0;

} // namespace

void Subscription::Release() {
    if (!IsReleased()) m_ReleasedAt = ++s_Releases;
}

bool EventBase::isGone(const Subscription& i_Subscription) {
    return i_Subscription.IsReleased() || (i_Subscription.m_Listener && !i_Subscription.m_ListenerLife.IsAlive());
}

template <class Predicate>
std::shared_ptr<EventBase::List> EventBase::copyWithout(Predicate i_Predicate) const {
    auto list = m_List ? std::make_shared<List>(*m_List) : std::make_shared<List>();
    std::erase_if(*list, [&](const auto& i_Entry) { return isGone(*i_Entry) || i_Predicate(*i_Entry); });
    return list;
}

std::shared_ptr<Subscription> EventBase::add(std::shared_ptr<Subscription> i_New, const Referable* i_Listener,
                                             MethodKey i_Key) {
    i_New->m_Listener = i_Listener;
    i_New->m_Method = i_Key;
    if (i_Listener) i_New->m_ListenerLife = i_Listener->Life();
    const auto list = copyWithout([](const Subscription&) { return false; });
    list->push_back(i_New);
    m_List = list;
    return i_New;
}

void EventBase::remove(const Referable& i_Listener, MethodKey i_Key) {
    if (!m_List) return;
    // Searches from the back, so that of two equal subscriptions the newer one goes and the older
    // stays.
    const auto latest = std::find_if(m_List->rbegin(), m_List->rend(), [&](const auto& i_Entry) {
        return !isGone(*i_Entry) && i_Entry->m_Listener == &i_Listener && i_Entry->m_Method == i_Key;
    });
    if (latest == m_List->rend()) return;
    m_List = copyWithout([&](const Subscription& i_Entry) { return &i_Entry == latest->get(); });
}

void EventBase::Unsubscribe(const Referable& i_Listener) {
    m_List = copyWithout([&](const Subscription& i_Entry) { return i_Entry.m_Listener == &i_Listener; });
}

bool EventBase::HasListeners() const {
    return m_List && !std::ranges::all_of(*m_List, [](const auto& i_Entry) { return isGone(*i_Entry); });
}

void EventBase::raise(void (*i_Call)(Subscription&, void*), void* i_Arguments) const {
    const auto snapshot = m_List;
    if (!snapshot) return;
    const std::uint64_t releasesBefore = s_Releases;
    for (const auto& entry : *snapshot) {
        // If the count is 5 when the raise starts, a subscription stamped 5 is skipped, while one
        // that a handler releases now gets 6 and is still called.
        if (entry->IsReleased() && entry->m_ReleasedAt <= releasesBefore) continue;
        // Tested at each entry, because an earlier handler may have destroyed this listener and a
        // bound slot holds a bare pointer to it.
        if (entry->m_Listener && !entry->m_ListenerLife.IsAlive()) continue;
        Guarded(typeid(*entry).name(), [&] { i_Call(*entry, i_Arguments); });
    }
}

} // namespace Engine
