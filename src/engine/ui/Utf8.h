#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t k_Replacement = 0xfffd;

/// Reads the character at i_Index and moves past it. A bad byte reads as k_Replacement.
char32_t Next(std::string_view i_Text, std::size_t& i_Index);
/// The number of characters.
std::size_t Length(std::string_view i_Text);
/// The first so many characters.
std::string_view Prefix(std::string_view i_Text, std::size_t i_Count);

} // namespace Engine::Utf8
