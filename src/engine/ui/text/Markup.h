#pragma once

#include "engine/core/Math.h"
#include "engine/ui/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// One character, with what the tags around it ask for.
struct StyledCharacter {
    char32_t Code = 0;
    eFont Font = eFont::Bold;
    float Size = 0;
    std::optional<Color> Ink; ///< in place of the label's colour
};

/// Unknown tags stay in the text. A known tag cut short by the text's end is dropped, so typing never shows one.
std::vector<StyledCharacter> ParseMarkup(std::string_view i_Text, const TextStyle& i_Style);

} // namespace Engine
