#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float k_ShrinkStep = 0.95f;
constexpr float k_Slack = 1.001f; ///< a box made to a text's own size holds it despite rounding
constexpr float k_SpareLeading = 0.25f; ///< ems of the block's height that hold no ink and may overhang the box

struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    float FontSize = 0; ///< the largest on the line
};

struct Block {
    std::vector<Line> Lines;
    Vec2 Size{0};
    bool SplitsAWord = false;
};

float advanceOf(const StyledCharacter& i_Character) {
    return Fonts::Find(i_Character.Font, i_Character.Code).Advance * i_Character.Size;
}

Block breakLines(const std::vector<StyledCharacter>& i_Text, const TextStyle& i_Style, float i_MaxWidth) {
    Block block;
    const auto addLine = [&](std::size_t i_Begin, std::size_t i_End) {
        Line line{i_Begin, i_End, 0, i_Begin == i_End ? i_Style.Size : 0};
        for (std::size_t i = i_Begin; i < i_End; ++i) {
            line.Width += advanceOf(i_Text[i]);
            line.FontSize = std::max(line.FontSize, i_Text[i].Size);
        }
        block.Size = {std::max(block.Size.x, line.Width), block.Size.y + line.FontSize * i_Style.LineHeight};
        block.Lines.push_back(line);
    };

    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < i_Text.size();) {
        const char32_t code = i_Text[i].Code;
        if (code == ' ') lastSpace = i;
        if (code != '\n') width += advanceOf(i_Text[i]);
        if (code != '\n' && (width <= i_MaxWidth || i == begin)) {
            ++i;
            continue;
        }
        const bool splitsWord = code != '\n' && lastSpace <= begin;
        const std::size_t end = code == '\n' || splitsWord ? i : lastSpace;
        addLine(begin, end);
        block.SplitsAWord |= splitsWord;
        begin = i = splitsWord ? end : end + 1;
        width = 0;
    }
    addLine(begin, i_Text.size());
    return block;
}

bool fits(const Block& i_Block, const TextStyle& i_Style, Vec2 i_Room) {
    return !i_Block.SplitsAWord && i_Block.Size.x <= i_Room.x &&
           i_Block.Size.y - k_SpareLeading * i_Style.Size <= i_Room.y;
}

/// As fractions of the free space, from the bottom left.
Vec2 alignmentOf(eTextAlign i_Align) {
    const int index = static_cast<int>(i_Align);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

} // namespace

TextLayout::TextLayout(std::string_view i_Text, const TextStyle& i_Style, Vec2 i_Box) : Style(i_Style), Box(i_Box) {
    const std::vector<StyledCharacter> text = ParseMarkup(i_Text, Style);
    const float smallest = std::clamp(Style.ShrinkLimit, 0.05f, 1.f);
    Block block;
    for (;; Scale = std::max(Scale * k_ShrinkStep, smallest)) {
        const Vec2 room = Box * k_Slack / Scale;
        block = breakLines(text, Style, Style.Wrap ? room.x : std::numeric_limits<float>::max());
        if (Scale == smallest || fits(block, Style, room)) break;
    }
    Size = block.Size * Scale;
    LineCount = static_cast<int>(block.Lines.size());

    const Vec2 alignment = alignmentOf(Style.Align);
    float top = (Box.y - Size.y) * alignment.y + Size.y;
    for (const Line& line : block.Lines) {
        const float height = line.FontSize * Style.LineHeight * Scale;
        End = {(Box.x - line.Width * Scale) * alignment.x, top - height / 2};
        const float baseline = End.y - line.FontSize * Scale * Fonts::k_CapHeight / 2;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const StyledCharacter& character = text[i];
            const Glyph& glyph = Fonts::Find(character.Font, character.Code);
            if (character.Code != ' ')
                Letters.push_back({character.Code, &glyph, {End.x, baseline}, character.Size * Scale, character.Ink});
            End.x += glyph.Advance * character.Size * Scale;
        }
        top -= height;
    }
}

} // namespace Engine
