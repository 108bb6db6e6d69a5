/*
 * Calls one hook on the listed components, first dropping the dead and sorting if the list has
 * changed.
 */
#include "engine/core/HookList.h"

#include <algorithm>

namespace Engine {

void HookList::Offer(Component& i_Component) {
    if (!(i_Component.m_FrameHooks & m_Bit) || i_Component.m_ListedFor & m_Bit) return;
    i_Component.m_ListedFor |= m_Bit;
    m_Components.emplace_back(i_Component);
    m_IsUntidy = true;
}

void HookList::Run() {
    if (m_IsUntidy) tidy();
    // The count is fixed beforehand, so a component that a hook offers waits for the next Run; an
    // index also survives the vector's growth.
    for (size_t i = 0, count = m_Components.size(); i < count; ++i) {
        Component* component = m_Components[i];
        if (!component || !component->m_IsLive) {
            m_IsUntidy = true;
        } else if (component->m_HasHadStart) {
            component->call(m_Hook);
        }
    }
}

void HookList::tidy() {
    m_IsUntidy = false;
    std::erase_if(m_Components, [this](Component* i_Component) {
        // Without this, Offer would refuse the component when it is enabled again.
        if (i_Component && !i_Component->m_IsLive) i_Component->m_ListedFor &= ~m_Bit;
        return !i_Component || !i_Component->m_IsLive;
    });
    std::ranges::sort(m_Components, &Component::runsBefore);
}

} // namespace Engine
