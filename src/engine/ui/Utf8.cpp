/*
 * Decodes UTF-8 one character at a time; Length and Prefix step with Next, so they agree on what
 * counts as one character even in malformed text.
 */
#include "engine/ui/Utf8.h"

namespace Engine::Utf8 {

// The index must be below the text's size on entry.
char32_t Next(std::string_view i_Text, std::size_t& i_Index) {
    const auto lead = static_cast<unsigned char>(i_Text[i_Index++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xc1 cannot start a valid character, and above 0xf4 lie codes past 0x10ffff.
    if (lead < 0xc2 || lead > 0xf4) return k_Replacement;

    const std::size_t tail = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    char32_t code = lead & (0x3fu >> tail);
    for (std::size_t i = 0; i < tail; ++i) {
        // The offending byte is not consumed, so the next call reads it as a start of its own.
        if (i_Index == i_Text.size() || (i_Text[i_Index] & 0xc0) != 0x80) return k_Replacement;
        // For e2 82 ac the code goes 0x2, 0x82, 0x20ac.
        code = code << 6 | static_cast<char32_t>(i_Text[i_Index++] & 0x3f);
    }
    constexpr char32_t k_Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code < k_Smallest[tail] || code > 0x10ffff || isSurrogate ? k_Replacement : code;
}

std::size_t Length(std::string_view i_Text) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < i_Text.size(); ++count) Next(i_Text, index);
    return count;
}

std::string_view Prefix(std::string_view i_Text, std::size_t i_Count) {
    std::size_t index = 0;
    for (; i_Count > 0 && index < i_Text.size(); --i_Count) Next(i_Text, index);
    return i_Text.substr(0, index);
}

} // namespace Engine::Utf8
