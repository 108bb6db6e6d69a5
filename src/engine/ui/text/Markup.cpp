/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying its final font, size and
 * colour. ParseMarkup scans once from left to right; a recognised tag changes the OpenTags state,
 * and each character that is kept takes its style from that state at that moment. Closing tags pop
 * only their own kind, so tags of different kinds may overlap.
 */
#include "engine/ui/text/Markup.h"

#include "engine/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Engine {
namespace {

constexpr float k_MaxSizeFactor = 10;

std::optional<unsigned> parseNumber(std::string_view i_Text, int i_Base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(i_Text.data(), i_Text.data() + i_Text.size(), value, i_Base);
    // The whole text must be digits. Empty text, a sign, trailing characters and overflow all give
    // no value.
    if (error != std::errc() || end != i_Text.data() + i_Text.size()) return std::nullopt;
    return value;
}

/// The tags that are open, innermost last.
class OpenTags final {
public:
    explicit OpenTags(const TextStyle& i_Style) : m_Style(i_Style) {}

    // The innermost size and colour win. Bold is counted, so nested b tags need as many closings.
    StyledCharacter Style(char32_t i_Code) const {
        return {i_Code, m_BoldDepth > 0 ? eFont::Black : m_Style.Font, m_Sizes.empty() ? m_Style.Size : m_Sizes.back(),
                m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back())};
    }

    /// Takes what stands between the brackets; false if that is no tag.
    bool Apply(std::string_view i_Tag) {
        if (i_Tag.starts_with("color=#")) return openColor(i_Tag.substr(i_Tag.find('#') + 1));
        if (i_Tag.starts_with("size=")) return openSize(i_Tag.substr(i_Tag.find('=') + 1));
        if (i_Tag == "b")
            ++m_BoldDepth;
        else if (i_Tag == "/b")
            m_BoldDepth = std::max(m_BoldDepth - 1, 0);
        else if (i_Tag == "/color")
            close(m_Colors);
        else if (i_Tag == "/size")
            close(m_Sizes);
        else
            return false;
        return true;
    }

private:
    static void close(auto& i_Stack) {
        if (!i_Stack.empty()) i_Stack.pop_back();
    }

    bool openColor(std::string_view i_Digits) {
        const auto value = parseNumber(i_Digits, 16);
        if (!value || (i_Digits.size() != 6 && i_Digits.size() != 8)) return false;
        const bool hasAlpha = i_Digits.size() == 8;
        m_Colors.push_back(Color::Hex(hasAlpha ? *value >> 8 : *value));
        // Eight digits end in the alpha: ff000080 gives the colour ff0000 and the alpha 128 / 255,
        // about 0.5.
        if (hasAlpha) m_Colors.back().a = static_cast<float>(*value & 0xff) / 255;
        return true;
    }

    bool openSize(std::string_view i_Size) {
        const bool isPercent = i_Size.ends_with('%');
        const auto value = parseNumber(i_Size.substr(0, i_Size.size() - isPercent), 10);
        if (!value) return false;
        // Percentages refer to the label's own size, not the enclosing tag's: 50% inside a size=80
        // tag, with a style of 40, is 20.
        const float size = static_cast<float>(*value) * (isPercent ? m_Style.Size / 100 : 1);
        m_Sizes.push_back(std::min(size, m_Style.Size * k_MaxSizeFactor));
        return true;
    }

    // Only a reference, so the style must outlive this object.
    const TextStyle& m_Style;
    int m_BoldDepth = 0;
    std::vector<Color> m_Colors;
    std::vector<float> m_Sizes;
};

// True for a beginning of a known tag, as "col", and for an unfinished value, as "size=2". Empty
// text matches too, so a lone bracket at the end is dropped.
bool beginsTag(std::string_view i_Text) {
    constexpr std::array<std::string_view, 6> k_Tags{"br", "/b", "color=", "/color", "size=", "/size"};
    return std::ranges::any_of(k_Tags, [i_Text](std::string_view i_Tag) {
        return i_Tag.starts_with(i_Text) || (i_Tag.ends_with('=') && i_Text.starts_with(i_Tag));
    });
}

/// Control characters. Joiners, direction marks and variation selectors stay for the shaping.
bool isInvisible(char32_t i_Code) {
    return (i_Code < ' ' && i_Code != '\n') || (i_Code >= 0x7f && i_Code < 0xa0);
}

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view i_Text, const TextStyle& i_Style) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(i_Style);
    for (std::size_t index = 0; index < i_Text.size();) {
        char32_t code = Utf8::Next(i_Text, index);
        if (code == '<' && i_Style.RichText) {
            const std::size_t end = i_Text.find('>', index);
            const std::string_view tag = i_Text.substr(index, end - index);
            if (end == std::string_view::npos) {
                // Drops the rest of the text. Otherwise the bracket goes on below as a plain
                // character.
                if (beginsTag(tag)) break;
            } else if (tag == "br") {
                // Falls through rather than continuing, so that a single-line style can still turn
                // it into a space.
                code = '\n';
                index = end + 1;
            } else if (tags.Apply(tag)) {
                index = end + 1;
                continue;
            }
        }
        if (code == '\n' && i_Style.SingleLine) code = ' ';
        // Tabs and carriage returns vanish here as well. After an unknown tag only its opening
        // bracket is added now, and the following characters are read as usual.
        if (!isInvisible(code)) characters.push_back(tags.Style(code));
    }
    return characters;
}

} // namespace Engine
