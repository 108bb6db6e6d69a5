#pragma once

#include <optional>
#include <string>

namespace Engine {

/// The bytes that a base64 text spells, white space aside; none if it is not base64.
std::optional<std::string> DecodeBase64(std::string i_Text);

} // namespace Engine
