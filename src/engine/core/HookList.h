#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine {

/// The enabled components that have one of the per-frame hooks, in execution order.
class HookList final {
public:
    HookList(Component::eFrameHook i_Kind, Component::Hook i_Hook) : m_Bit(Component::bitOf(i_Kind)), m_Hook(i_Hook) {}

    /// Lists the component if it has this hook. It drops out by itself when it is disabled.
    void Offer(Component& i_Component);
    void Run();

private:
    void tidy();

    unsigned m_Bit;
    Component::Hook m_Hook;
    std::vector<Ref<Component>> m_Components;
    bool m_IsUntidy = false;
};

} // namespace Engine
