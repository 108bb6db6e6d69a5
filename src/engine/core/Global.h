#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

/// Links every Global into one list, so that all can be reset.
class GlobalLink {
public:
    GlobalLink(const GlobalLink&) = delete;
    GlobalLink& operator=(const GlobalLink&) = delete;

    /// Puts every Global back to its initial value; the application calls it as it starts and ends.
    static void ResetAll() {
        for (GlobalLink* link = s_Last; link; link = link->m_Previous) link->restore();
    }

protected:
    GlobalLink() : m_Previous(std::exchange(s_Last, this)) {}
    ~GlobalLink() = default;

private:
    virtual void restore() = 0;

    static inline constinit GlobalLink* s_Last = nullptr;
    GlobalLink* m_Previous;
};

/// Static state that returns to its initial value whenever an application starts or ends. Use it as the value itself:
/// `static inline Global<int> s_Count;`, `static inline Global<Event<int>> OnChanged;`. For static storage only.
template <class T>
class Global final : GlobalLink {
public:
    /// Keeps the initial value, to which every reset returns.
    Global(T i_Initial = {}) : m_Initial(i_Initial), m_Value(i_Initial) {}

    /// The present value.
    T& Value() { return m_Value; }
    operator T&() { return m_Value; }
    operator const T&() const { return m_Value; }
    T& operator=(T i_Value) { return m_Value = std::move(i_Value); }
    /// Reaches the members of a record, or what a Ref or a pointer points at.
    decltype(auto) operator->() {
        if constexpr (std::is_pointer_v<T> || requires { m_Value.operator->(); }) {
            return (m_Value);
        } else {
            return &m_Value;
        }
    }
    /// Whether the value, a pointer or a record that tests as one, is set.
    explicit operator bool() const requires(std::is_class_v<T>) { return bool(m_Value); }

private:
    void restore() override { m_Value = m_Initial; }

    const T m_Initial;
    T m_Value;
};

/// The Global of a class that can be derived from (an event, a container, a record) simply is one.
template <class T>
requires(std::is_class_v<T> && !std::is_final_v<T>) class Global<T> final : public T, GlobalLink {
public:
    /// Starts from a default value, or from the one given, to which every reset returns.
    Global() : T() {}
    Global(T i_Initial) : T(i_Initial), m_Initial(std::move(i_Initial)) {}

    /// The present value.
    T& Value() { return *this; }
    T& operator=(T i_Value) { return Value() = std::move(i_Value); }

private:
    void restore() override {
        if constexpr (std::is_copy_assignable_v<T>) {
            Value() = m_Initial;
        } else {
            Value() = T();
        }
    }

    const T m_Initial{};
};

} // namespace Engine
