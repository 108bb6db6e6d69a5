#pragma once

namespace Engine {

enum class eFont { Bold, Black };

enum class eTextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// What becomes of a text that is still too big once it has shrunk as far as it may.
enum class eTextOverflow {
    Spill, ///< it runs out of its rectangle
    CutEnd, ///< its end gives way to "…"
    CutStart, ///< its start gives way to "…", so that the end, where one types, stays in view
};

/// All that decides where a text's letters fall.
struct TextStyle {
    eFont Font = eFont::Bold;
    float Size = 48; ///< the em, in the units of the rectangle
    eTextAlign Align = eTextAlign::Centre;
    float LineHeight = 1.12f; ///< ems
    bool Wrap = true;
    float ShrinkLimit = 0.5f; ///< a text that does not fit shrinks, down to this fraction of Size; 1 never shrinks
    bool RichText = true; ///< obey <b>, <color=#rrggbb>, <size=40>, <size=150%> and <br>
    bool SingleLine = false; ///< line breaks, typed or tagged, read as spaces
    eTextOverflow Overflow = eTextOverflow::Spill;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
