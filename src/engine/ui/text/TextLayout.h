#pragma once

#include "engine/core/Math.h"
#include "engine/ui/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct Glyph;

/// A text set in a box: wrapped, shrunk and aligned.
struct TextLayout {
    struct Letter {
        char32_t Code = 0;
        const Glyph* Shape = nullptr;
        Vec2 Pen{0}; ///< on the baseline, from the box's bottom left
        float Size = 0;
        std::optional<Color> Ink;
    };

    /// Sets the text's markup in the box, shrinking it by steps down to the style's limit, then cutting it short as
    /// the style's overflow asks. An empty text has no letters and one empty line.
    TextLayout(std::string_view i_Text, const TextStyle& i_Style, Vec2 i_Box);

    TextStyle Style;
    Vec2 Box{0};
    std::vector<Letter> Letters; ///< without the spaces
    Vec2 Size{0}; ///< of the block of lines
    Vec2 End{0}; ///< the middle of the last line, after its last character: at its left when that reads right to left
    bool EndsRightToLeft = false;
    int LineCount = 0;
    float Scale = 1; ///< by how much it shrank
};

} // namespace Engine
