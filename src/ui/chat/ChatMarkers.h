#pragma once

#include <string>
#include <string_view>

namespace Cellblock {

/// A line or an answer that holds one of these ends the conversation.
inline constexpr std::string_view k_ChatSuccess = "[+]";
inline constexpr std::string_view k_ChatFail = "[-]";

/// The text as the player reads it.
inline std::string WithoutChatMarkers(std::string i_Text) {
    for (std::string_view marker : {k_ChatFail, k_ChatSuccess})
        for (auto at = i_Text.find(marker); at != std::string::npos; at = i_Text.find(marker, at))
            i_Text.erase(at, marker.size());
    return i_Text;
}

} // namespace Cellblock
