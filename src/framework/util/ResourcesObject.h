#pragma once

#include "framework/Game.h"

#include <string>

namespace Cellblock {

/// Names one of the game's resources: a template that code may build by its path.
struct ResourcesObject {
    std::string m_FullPath;
    std::string m_Path;

    const std::string& Path() const { return m_Path; }
    void SetPath(std::string i_Path) { m_Path = std::move(i_Path); }
};

/// The templates that can be built by path, registered by the content that makes them.
struct Resources {
    static void Register(const std::string& i_Path, Template<> i_Template);
    /// An empty template when nothing is registered under the path.
    static Template<> Load(const std::string& i_Path);
};

} // namespace Cellblock
