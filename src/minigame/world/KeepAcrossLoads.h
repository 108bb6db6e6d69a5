#pragma once

#include "framework/Game.h"

#include <set>

namespace Cellblock {

/// Carries its object across scene loads, and destroys the copy that a later load brings. An object is
/// known by its name and its place among its siblings.
class KeepAcrossLoads final : public Component {
public:
    static inline Global<std::set<std::string>> PersistentObjectKeys;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override { PersistentObjectKeys.clear(); }

private:
    std::string m_Key; ///< "name_index"
};

} // namespace Cellblock
