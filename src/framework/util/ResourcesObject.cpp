/*
 * Keeps templates in one map keyed by path, which Register fills and Load reads.
 */
#include "framework/util/ResourcesObject.h"

#include <map>

namespace Cellblock {
namespace {

Global<std::map<std::string, Template<>, std::less<>>> s_Templates;

} // namespace

void Resources::Register(const std::string& i_Path, Template<> i_Template) {
    // Registering a path again replaces its earlier template.
    s_Templates.Value()[i_Path] = std::move(i_Template);
}

Template<> Resources::Load(const std::string& i_Path) {
    const auto entry = s_Templates.Value().find(i_Path);
    return entry == s_Templates.Value().end() ? Template<>{} : entry->second;
}

} // namespace Cellblock
