#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

/// A type's name as it is written in the code, namespace included.
std::string TypeName(const std::type_info& i_Type);
/// The same without its namespace.
std::string ShortTypeName(const std::type_info& i_Type);

/// Tells whether something is still alive, and may outlive it. For the main thread only.
class Lifeline final {
public:
    /// An empty one, never alive; a copy follows the same life as the original.
    Lifeline() = default;
    Lifeline(const Lifeline& i_Other) : m_Shared(i_Other.m_Shared) {
        if (m_Shared) ++m_Shared->Holders;
    }
    Lifeline(Lifeline&& i_Other) noexcept : m_Shared(std::exchange(i_Other.m_Shared, nullptr)) {}
    Lifeline& operator=(Lifeline i_Other) noexcept {
        std::swap(m_Shared, i_Other.m_Shared);
        return *this;
    }
    ~Lifeline() {
        if (m_Shared) release();
    }

    /// False once its owner has been destroyed, and for an empty one.
    bool IsAlive() const { return m_Shared && m_Shared->IsAlive; }

private:
    friend class Referable;
    struct Shared {
        int Holders = 1;
        bool IsAlive = true;
    };

    void release();

    Shared* m_Shared = nullptr;
};

/// The base of whatever a Ref can point at.
class Referable {
public:
    /// Starts alive; destruction ends the life, unless `expire` has ended it already.
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// Copy it to learn later whether this still exists.
    const Lifeline& Life() const { return m_Life; }

protected:
    /// Makes every Ref to this read null, ahead of the destructor.
    void expire();

private:
    Lifeline m_Life;
};

[[noreturn]] void ThrowNullRef(const std::type_info& i_PointerType);

/// Points at something that it does not own, and reads null once that is destroyed. Using a null one throws.
/// T may be incomplete wherever a Ref is only declared, copied or tested.
template <class T>
class Ref final {
public:
    /// Null, or the target for as long as it lives.
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* i_Target) : m_Target(i_Target), m_Life(i_Target ? i_Target->Life() : Lifeline()) {}
    Ref(T& i_Target) : Ref(&i_Target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& i_Other)
        : m_Target(i_Other.Get()), m_Life(i_Other.m_Life) {}

    /// The target, or null once it has been destroyed.
    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    /// The target; throws once it has been destroyed.
    T* operator->() const {
        if (!m_Life.IsAlive()) ThrowNullRef(typeid(T**));
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class U>
    friend class Ref;

    T* m_Target = nullptr;
    Lifeline m_Life;
};

} // namespace Engine
