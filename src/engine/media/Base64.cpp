#include "engine/media/Base64.h"

extern "C" {
#include <libavutil/base64.h>
}

#include <cctype>

namespace Engine {

std::optional<std::string> DecodeBase64(std::string i_Text) {
    std::erase_if(i_Text, [](unsigned char i_Character) { return std::isspace(i_Character); });
    // The decoder would stop at a null or at padding, and call the part before it a success.
    const size_t end = i_Text.find_first_of(std::string_view("=\0", 2));
    const std::string_view padding = end == std::string::npos ? "" : std::string_view(i_Text).substr(end);
    if (i_Text.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) return {};

    std::string bytes(i_Text.size() / 4 * 3, '\0');
    const int size = av_base64_decode(reinterpret_cast<std::uint8_t*>(bytes.data()), i_Text.c_str(), int(bytes.size()));
    if (size < 0) return {};
    bytes.resize(size_t(size));
    return bytes;
}

} // namespace Engine
