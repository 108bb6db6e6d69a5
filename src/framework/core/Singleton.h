#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// What a singleton says of its logging.
class ISingelton {
public:
    virtual ~ISingelton() = default;
    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool i_IsEnabled) = 0;
};

/// What all scene singletons share: the first instance wins, and is set up in `OnAwakeEvent`.
class SingletonBase : public Component, public ISingelton {
public:
    bool DontDestroyLoad = false; ///< the object moves to the scene's root and survives scene loads

    /// Nothing decides by it, as the game logs nothing.
    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool i_IsEnabled) override { m_IsSingletonLogsEnabled = i_IsEnabled; }

protected:
    /// The set-up, run at creation for the surviving instance only.
    virtual void OnAwakeEvent() {}

    /// Registers this component in the slot and sets it up, or destroys its object if the slot holds another.
    void claim(Ref<SingletonBase>& i_Slot);

private:
    bool m_IsSingletonLogsEnabled = false;
};

/// A manager of which the scene has one, reached from anywhere.
template <class T>
class Singleton : public SingletonBase {
public:
    /// The registered instance, else the first in the scene, else a new one on an object of its own.
    static T& Instance() {
        Ref<SingletonBase>& slot = s_Instance.Value();
        if (!slot) slot = Scene::Find<T>();
        if (!slot) slot = Scene::Create("[Singleton] " + TypeName(typeid(T))).template Add<T>();
        return static_cast<T&>(*slot);
    }

    /// Whether no instance is registered. It never finds or creates one.
    static bool IsInstanceNull() { return !s_Instance.Value(); }

protected:
    void OnCreate() override { claim(s_Instance.Value()); }

private:
    static inline Global<Ref<SingletonBase>> s_Instance;
};

} // namespace Cellblock
