/*
 * Produces readable type names and manages the block that Lifeline copies share. A Referable
 * allocates it with one holder, its own, and expire only clears the flag. The block outlives the
 * target until its last holder lets go, so a Ref can still ask.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Engine {

std::string TypeName(const std::type_info& i_Type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(i_Type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : i_Type.name();
}

std::string ShortTypeName(const std::type_info& i_Type) {
    const std::string name = TypeName(i_Type);
    // The search starts at the first '<', so scopes inside template arguments don't count:
    // A::B<C::D> gives B<C::D>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowNullRef(const std::type_info& i_PointerType) {
    const std::string name = TypeName(i_PointerType);
    throw std::logic_error("a null Ref<" + name.substr(0, name.find('*')) + "> was used");
}

// The count is kept by hand because std::shared_ptr would make every copy of a Ref an atomic operation.
void Lifeline::release() {
    if (--m_Shared->Holders == 0) std::default_delete<Shared>()(m_Shared);
}

Referable::Referable() {
    m_Life.m_Shared = std::make_unique<Lifeline::Shared>().release();
}
Referable::~Referable() {
    expire();
}
void Referable::expire() {
    m_Life.m_Shared->IsAlive = false;
}

} // namespace Engine
