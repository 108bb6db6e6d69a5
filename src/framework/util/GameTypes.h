#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Cellblock {

/// One of the game's own types as the developer tools look it up by name: its full name and the static members, with
/// their values as text, that may be read by name.
struct GameType {
    std::string Name;
    std::map<std::string, std::function<std::string()>, std::less<>> Members;
};

/// Every type that the tools may look up, in the order of the game's modules.
const std::vector<GameType>& GameTypes();

} // namespace Cellblock
