#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// One listener's place in an event's list.
class Subscription {
public:
    /// Ends nothing by itself: the event keeps its own share until the subscription is released.
    virtual ~Subscription() = default;

    /// Takes effect from the next raise; one that is under way still calls the listener.
    void Release();
    /// Whether Release has been called.
    bool IsReleased() const { return m_ReleasedAt != 0; }

private:
    friend class EventBase;
    using MethodKey = std::array<std::byte, sizeof(void (Subscription::*)())>;

    Lifeline m_ListenerLife;
    const Referable* m_Listener = nullptr;
    MethodKey m_Method{};
    std::uint64_t m_ReleasedAt = 0;
};

/// What all events share, whatever their arguments.
class EventBase {
public:
    /// Removes the listener's latest subscription of that method.
    template <class Method>
    void Unsubscribe(const Referable& i_Listener, Method i_Method) {
        remove(i_Listener, keyOf(i_Method));
    }
    /// Removes all of the listener's subscriptions.
    void Unsubscribe(const Referable& i_Listener);
    /// Removes every subscription; a raise under way still calls them.
    void Clear() { m_List.reset(); }
    /// Whether a subscription remains that is neither released nor of a destroyed listener.
    bool HasListeners() const;

protected:
    using MethodKey = Subscription::MethodKey;

    template <class Method>
    static MethodKey keyOf(const Method& i_Method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &i_Method, sizeof(key));
        return key;
    }

    std::shared_ptr<Subscription> add(std::shared_ptr<Subscription> i_New, const Referable* i_Listener,
                                      MethodKey i_Key);
    void raise(void (*i_Call)(Subscription&, void*), void* i_Arguments) const;

private:
    using List = std::vector<std::shared_ptr<Subscription>>;

    static bool isGone(const Subscription& i_Subscription);
    void remove(const Referable& i_Listener, MethodKey i_Key);
    template <class Predicate>
    std::shared_ptr<List> copyWithout(Predicate i_Predicate) const;

    /// Replaced, never changed, so that a raise can hold it as its snapshot and an event can be copied as a value.
    std::shared_ptr<const List> m_List;
};

/// A synchronous, re-entrant multicast event. Listeners run in subscription order; destroyed ones are skipped.
/// A handler may take all of the arguments or none. Components usually subscribe through Component::Listen.
template <class... Args>
class Event : public EventBase {
public:
    /// Calls a method of the listener, or any function, for as long as the listener lives.
    template <class Listener, class Handler>
    std::shared_ptr<Subscription> Subscribe(Listener& i_Listener, Handler i_Handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return add(wrap(bind(i_Listener, i_Handler)), &i_Listener, keyOf(i_Handler));
        } else {
            return add(wrap(std::move(i_Handler)), &i_Listener, {});
        }
    }
    /// Calls a function that belongs to nobody, until the subscription is released.
    template <class Handler>
    std::shared_ptr<Subscription> Subscribe(Handler i_Handler) {
        return add(wrap(std::move(i_Handler)), nullptr, {});
    }

    /// Calls the listeners subscribed when it starts, in order; one that throws is recorded and the rest still run.
    void Raise(Args... i_Arguments) const {
        auto call = [&](Subscription& i_Subscription) { static_cast<Slot&>(i_Subscription).Call(i_Arguments...); };
        raise(
            [](Subscription& i_Subscription, void* i_Call) { (*static_cast<decltype(call)*>(i_Call))(i_Subscription); },
            &call);
    }

private:
    struct Slot : Subscription {
        virtual void Call(Args... i_Arguments) = 0;
    };

    template <class Handler>
    struct HandlerSlot final : Slot {
        explicit HandlerSlot(Handler i_Handler) : Function(std::move(i_Handler)) {}
        void Call([[maybe_unused]] Args... i_Arguments) override {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                Function(i_Arguments...);
            } else {
                Function();
            }
        }
        Handler Function;
    };

    template <class Listener, class Method, class Class>
    static auto bind(Listener& i_Listener, Method Class::*i_Method) {
        return [listener = static_cast<Class*>(&i_Listener), i_Method]([[maybe_unused]] Args... i_Arguments) {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args&...>) {
                (listener->*i_Method)(i_Arguments...);
            } else {
                (listener->*i_Method)();
            }
        };
    }

    template <class Handler>
    static std::shared_ptr<Subscription> wrap(Handler i_Handler) {
        return own(std::make_unique<HandlerSlot<Handler>>(std::move(i_Handler)));
    }
    static std::shared_ptr<Subscription> own(std::unique_ptr<Subscription> i_Slot) { return i_Slot; }
};

} // namespace Engine
