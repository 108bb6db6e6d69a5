/*
 * Lays marked-up text out in a box and yields placed letters, a size, a line count and a caret
 * position. The text is parsed, given faces and directions and shaped once at full size; line
 * breaking then works on the widths of clusters, repeated at smaller scales until the block fits
 * or the limit is reached. If it still does not fit and the style asks for it, the text is cut and
 * shaped again with an ellipsis. Finally each line's runs are put in visual order and their glyphs
 * are placed from the top line down.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/Utf8.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Markup.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float k_ShrinkStep = 0.95f;
constexpr float k_Slack = 1.001f; ///< a box made to a text's own size holds it despite rounding
constexpr float k_SpareLeading = 0.25f; ///< ems of the block's height that hold no ink and may overhang the box
constexpr char32_t k_Ellipsis = U'\u2026';

/// Characters of one face, style, direction and script, shaped together.
struct Run {
    std::size_t Begin = 0;
    std::size_t End = 0;
    int Face = 0;
    int Level = 0; ///< of embedding: odd runs go right to left
    hb_script_t Script = HB_SCRIPT_COMMON;
    std::vector<PlacedGlyph> Glyphs; ///< in the order they are drawn
};

/// What is never split: a letter with its marks, an emoji sequence, a ligature.
struct Cluster {
    std::size_t Begin = 0; ///< characters
    std::size_t End = 0;
    float Width = 0;
    float FontSize = 0;
    bool IsSpace = false;
    bool IsBreak = false;
};

/// A text as the shaper set it, in logical order.
struct Shaped {
    std::vector<StyledCharacter> Text;
    std::vector<int> Levels; ///< one per character
    std::vector<Run> Runs;
    std::vector<Cluster> Clusters;
};

struct Line {
    std::size_t Begin = 0; ///< clusters
    std::size_t End = 0;
    float Width = 0;
    float FontSize = 0; ///< the largest on the line
};

struct Block {
    std::vector<Line> Lines;
    Vec2 Size{0};
    // Makes the fit test fail even if the size is right, so the text shrinks rather than split a
    // word while it still may.
    bool SplitsAWord = false;
};

bool isIgnorable(char32_t i_Code) {
    return i_Code == 0x200c || i_Code == 0x200d || (i_Code >= 0xfe00 && i_Code <= 0xfe0f) ||
           (i_Code >= 0xe0020 && i_Code <= 0xe007f) || (i_Code >= 0xe0100 && i_Code <= 0xe01ef);
}

/// Joiners, selectors, skin tones and marks: drawn by the face of the character before them.
bool extendsPrevious(char32_t i_Code) {
    // The second range holds the emoji skin tones.
    if (isIgnorable(i_Code) || (i_Code >= 0x1f3fb && i_Code <= 0x1f3ff)) return true;
    const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), i_Code);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

/// Picks each character's face, and makes what no face has the "unknown" mark.
std::vector<int> facesOf(std::vector<StyledCharacter>& io_Text) {
    std::vector<int> faces(io_Text.size(), -1);
    for (std::size_t i = 0; i < io_Text.size(); ++i) {
        StyledCharacter& character = io_Text[i];
        const int previous = i > 0 ? faces[i - 1] : -1;
        const bool isJoined = i > 0 && io_Text[i - 1].Code == 0x200d;
        // A face change would end the run and keep the shaper from combining the sequence.
        // Ignorable characters stay even if the face lacks them, since they need no drawing;
        // others stay only if the face has them.
        if (previous >= 0 && (extendsPrevious(character.Code) || isJoined) &&
            (isIgnorable(character.Code) || Fonts::Has(previous, character.Code))) {
            faces[i] = previous;
            continue;
        }
        // This selector asks for the colour picture of the character before it.
        const bool wantsEmoji = i + 1 < io_Text.size() && io_Text[i + 1].Code == 0xfe0f;
        faces[i] = Fonts::FaceOf(character.Font, character.Code, wantsEmoji);
        // A line break may keep -1, as it never becomes part of a run.
        if (faces[i] >= 0 || character.Code == '\n') continue;
        character.Code = Utf8::k_Replacement;
        // If even the mark has no face, FaceOf gives -1 and the maximum falls back to the font's
        // own face, so each run gets a valid index.
        faces[i] = std::max(Fonts::FaceOf(character.Font, character.Code), static_cast<int>(character.Font));
    }
    return faces;
}

/// Whether the character is of a script that reads right to left, or a mark that changes the direction.
bool mayTurn(char32_t i_Code) {
    return (i_Code >= 0x590 && i_Code < 0x900) || (i_Code >= 0x200e && i_Code <= 0x200f) ||
           (i_Code >= 0x202a && i_Code <= 0x202e) || (i_Code >= 0x2066 && i_Code <= 0x2069) ||
           (i_Code >= 0xfb1d && i_Code < 0xfe00) || (i_Code >= 0xfe70 && i_Code < 0xff00) ||
           (i_Code >= 0x10800 && i_Code < 0x11000) || (i_Code >= 0x1e800 && i_Code < 0x1f000);
}

/// The embedding level of each character, each line break ending a paragraph whose direction its text decides.
std::vector<int> levelsOf(const std::vector<StyledCharacter>& i_Text) {
    std::vector<int> levels(i_Text.size(), 0);
    // Text without such characters is all level 0 and needs no bidirectional pass.
    if (std::ranges::none_of(i_Text, mayTurn, &StyledCharacter::Code)) return levels;
    for (std::size_t begin = 0; begin < i_Text.size();) {
        std::size_t end = begin;
        while (end < i_Text.size() && i_Text[end].Code != '\n') ++end;
        const auto count = static_cast<FriBidiStrIndex>(end - begin);
        std::vector<FriBidiChar> codes;
        for (std::size_t i = begin; i < end; ++i) codes.push_back(i_Text[i].Code);
        std::vector<FriBidiCharType> types(codes.size());
        std::vector<FriBidiBracketType> brackets(codes.size());
        std::vector<FriBidiLevel> paragraph(codes.size());
        fribidi_get_bidi_types(codes.data(), count, types.data());
        fribidi_get_bracket_types(codes.data(), count, types.data(), brackets.data());
        // Neutral, so that the first strongly directed character decides.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        // FriBidi returns zero on failure; the paragraph then stays at level 0, left to right.
        if (count > 0 &&
            fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, paragraph.data()) > 0)
            std::copy(paragraph.begin(), paragraph.end(), levels.begin() + std::ptrdiff_t(begin));
        begin = end + 1;
    }
    return levels;
}

// Spaces, punctuation and marks serve many scripts, so they join the run around them instead of
// splitting it.
bool isVague(hb_script_t i_Script) {
    return i_Script == HB_SCRIPT_COMMON || i_Script == HB_SCRIPT_INHERITED || i_Script == HB_SCRIPT_UNKNOWN;
}

Shaped shape(std::vector<StyledCharacter> i_Text) {
    Shaped shaped;
    // Must come before the move and the codes below, because it may replace characters.
    const std::vector<int> faces = facesOf(i_Text);
    shaped.Text = std::move(i_Text);
    const auto& text = shaped.Text;
    shaped.Levels = levelsOf(text);

    hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].Code == '\n') continue;
        const hb_script_t script = hb_unicode_script(unicode, text[i].Code);
        // A line break is in no run, so after one the last run's end is not i and a new run
        // begins.
        Run* run = shaped.Runs.empty() || shaped.Runs.back().End != i ? nullptr : &shaped.Runs.back();
        const StyledCharacter& first = run ? text[run->Begin] : text[i];
        // Colour counts too, since a ligature across two colours could be drawn in only one.
        const bool isSame = run && run->Face == faces[i] && run->Level == shaped.Levels[i] &&
                            first.Font == text[i].Font && first.Size == text[i].Size && first.Ink == text[i].Ink &&
                            (isVague(script) || isVague(run->Script) || script == run->Script);
        if (!isSame) run = &shaped.Runs.emplace_back(Run{i, i, faces[i], shaped.Levels[i], script, {}});
        // A run that opened with a bracket or a space takes the first definite script that
        // follows, and from then on other scripts end it.
        if (isVague(run->Script)) run->Script = script;
        run->End = i + 1;
    }

    std::u32string codes;
    // One code per character, line breaks included, so that the shaper's clusters index the text
    // directly.
    for (const StyledCharacter& character : text) codes += character.Code;
    std::vector<bool> isStart(text.size() + 1, false);
    std::vector<float> widths(text.size(), 0);
    for (Run& run : shaped.Runs) {
        run.Glyphs = Fonts::Shape(run.Face, codes, run.Begin, run.End, run.Level % 2 == 1);
        // Marked even if the shaper returns no glyph for the run's first character.
        isStart[run.Begin] = true;
        for (const PlacedGlyph& glyph : run.Glyphs) {
            isStart[glyph.Cluster] = true;
            // Several glyphs may share a cluster, as a letter and its accent do, so their advances
            // add up.
            widths[glyph.Cluster] += glyph.Advance * text[glyph.Cluster].Size;
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isBreak = text[i].Code == '\n';
        // A character that starts no cluster joins the one before: for an "fi" ligature the second
        // letter only moves the end. Breaks stand alone, with no width.
        if (isBreak || isStart[i] || shaped.Clusters.empty() || shaped.Clusters.back().IsBreak)
            shaped.Clusters.push_back({i, i, widths[i], text[i].Size, text[i].Code == ' ', isBreak});
        shaped.Clusters.back().End = i + 1;
    }
    return shaped;
}

// Fills lines greedily. With clusters 10 wide, "ab cd" in a width of 40 overflows at "d", so the
// first line ends before the space and "cd" is measured anew on the second.
Block breakLines(const std::vector<Cluster>& i_Text, const TextStyle& i_Style, float i_MaxWidth) {
    Block block;
    const auto addLine = [&](std::size_t i_Begin, std::size_t i_End) {
        // An empty line has no cluster to take a height from, so it uses the style's size.
        Line line{i_Begin, i_End, 0, i_Begin == i_End ? i_Style.Size : 0};
        for (std::size_t i = i_Begin; i < i_End; ++i) {
            line.Width += i_Text[i].Width;
            line.FontSize = std::max(line.FontSize, i_Text[i].FontSize);
        }
        block.Size = {std::max(block.Size.x, line.Width), block.Size.y + line.FontSize * i_Style.LineHeight};
        block.Lines.push_back(line);
    };

    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < i_Text.size();) {
        const Cluster& cluster = i_Text[i];
        if (cluster.IsSpace) lastSpace = i;
        if (!cluster.IsBreak) width += cluster.Width;
        // The first cluster of a line is accepted however wide it is; otherwise a very narrow box
        // would never let the loop advance.
        if (!cluster.IsBreak && (width <= i_MaxWidth || i == begin)) {
            ++i;
            continue;
        }
        // No space since the line's first cluster, so the only place to break is inside the word.
        const bool splitsWord = !cluster.IsBreak && lastSpace <= begin;
        const std::size_t end = cluster.IsBreak || splitsWord ? i : lastSpace;
        addLine(begin, end);
        block.SplitsAWord |= splitsWord;
        // Going back to the line's start measures the clusters after the space again. A space or
        // break is skipped, whereas a split word loses nothing.
        begin = i = splitsWord ? end : end + 1;
        width = 0;
    }
    // The remainder may be empty, so empty text has one line and text ending in a break has an
    // empty last line.
    addLine(begin, i_Text.size());
    return block;
}

bool fits(const Block& i_Block, const TextStyle& i_Style, Vec2 i_Room) {
    // Both sides are at full size: the caller divides the box by the scale. At size 40 the block
    // may be 10 higher than the room.
    return !i_Block.SplitsAWord && i_Block.Size.x <= i_Room.x &&
           i_Block.Size.y - k_SpareLeading * i_Style.Size <= i_Room.y;
}

/// The text with only so many clusters kept, and "…" where the rest was.
std::vector<StyledCharacter> cut(const Shaped& i_Shaped, std::size_t i_Kept, bool i_KeepsStart) {
    const auto& clusters = i_Shaped.Clusters;
    const auto& text = i_Shaped.Text;
    std::size_t begin = 0;
    std::size_t end = text.size();
    if (i_KeepsStart) {
        // Spaces next to the cut go as well, so that the ellipsis stands right against the word.
        end = i_Kept > 0 ? clusters[i_Kept - 1].End : 0;
        while (end > 0 && text[end - 1].Code == ' ') --end;
    } else {
        begin = i_Kept > 0 ? clusters[clusters.size() - i_Kept].Begin : text.size();
        while (begin < text.size() && text[begin].Code == ' ') ++begin;
    }
    // Copies the nearest kept character's font, size and colour. With nothing kept, it takes the
    // first character when cutting the end and the last when cutting the start.
    StyledCharacter ellipsis = text[i_KeepsStart ? std::max(end, std::size_t(1)) - 1 : std::min(begin, end - 1)];
    ellipsis.Code = k_Ellipsis;
    std::vector<StyledCharacter> result(text.begin() + std::ptrdiff_t(begin), text.begin() + std::ptrdiff_t(end));
    result.insert(i_KeepsStart ? result.end() : result.begin(), ellipsis);
    return result;
}

/// The most clusters that fit with "…" beside them, judged by their widths as shaped in the whole text.
std::size_t mostKept(const Shaped& i_Shaped, bool i_KeepsStart, const TextStyle& i_Style, float i_MaxWidth,
                     Vec2 i_Room) {
    const auto& clusters = i_Shaped.Clusters;
    const auto blockOf = [&](std::size_t i_Kept) {
        std::vector<Cluster> kept(clusters.begin() + std::ptrdiff_t(i_KeepsStart ? 0 : clusters.size() - i_Kept),
                                  clusters.begin() + std::ptrdiff_t(i_KeepsStart ? i_Kept : clusters.size()));
        const StyledCharacter& edge =
            i_Shaped.Text[i_KeepsStart ? (i_Kept > 0 ? kept.back().Begin : 0) : (i_Kept > 0 ? kept.front().Begin : 0)];
        const Cluster ellipsis{0, 0, Fonts::Find(edge.Font, k_Ellipsis).Advance * edge.Size, edge.Size};
        kept.insert(i_KeepsStart ? kept.end() : kept.begin(), ellipsis);
        return breakLines(kept, i_Style, i_MaxWidth);
    };
    std::size_t low = 0;
    // At least one cluster must go, since the whole text is known not to fit.
    std::size_t high = clusters.size() - 1;
    while (low < high) {
        // Rounded up so that the search advances: from 3 and 4 it tries 4, where rounding down
        // would try 3 forever.
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(blockOf(middle), i_Style, i_Room))
            low = middle;
        else
            high = middle - 1;
    }
    // Zero is returned without having been tested.
    return low;
}

/// As fractions of the free space, from the bottom left.
Vec2 alignmentOf(eTextAlign i_Align) {
    const int index = static_cast<int>(i_Align);
    // The values run row by row from the top left: 0 gives (0, 1), 4 gives (0.5, 0.5) and 8 gives
    // (1, 0).
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// Part of a run that falls on one line.
struct Piece {
    const Run* Source = nullptr;
    std::size_t First = 0; ///< glyphs
    std::size_t Last = 0;
};

/// The runs of characters [i_Begin, i_End) from left to right.
std::vector<Piece> piecesOf(const Shaped& i_Shaped, std::size_t i_Begin, std::size_t i_End) {
    std::vector<Piece> pieces;
    for (const Run& run : i_Shaped.Runs) {
        if (run.End <= i_Begin || run.Begin >= i_End) continue;
        // Starts as an inverted range, so a run without a glyph on this line fails the test below
        // and is left out.
        Piece piece{&run, run.Glyphs.size(), 0};
        for (std::size_t i = 0; i < run.Glyphs.size(); ++i) {
            if (run.Glyphs[i].Cluster < i_Begin || run.Glyphs[i].Cluster >= i_End) continue;
            piece.First = std::min(piece.First, i);
            piece.Last = i + 1;
        }
        if (piece.First < piece.Last) pieces.push_back(piece);
    }
    if (pieces.empty()) return pieces;
    const auto levelOf = [](const Piece& i_Piece) { return i_Piece.Source->Level; };
    const int highest = std::ranges::max(pieces, {}, levelOf).Source->Level;
    const int lowest = std::ranges::min(pieces, {}, levelOf).Source->Level;
    // The reordering step of the Unicode bidirectional algorithm: from the highest level down,
    // each stretch at that level or above is reversed. Levels 1, 2, 1 for A, B, C turn into C, B,
    // A. An even lowest level is left out, as it already reads left to right.
    for (int level = highest; level >= lowest + (lowest % 2 == 0 ? 1 : 0); --level) {
        for (auto first = pieces.begin(); first != pieces.end();) {
            if (levelOf(*first) < level) {
                ++first;
                continue;
            }
            auto last =
                std::find_if(first, pieces.end(), [&](const Piece& i_Piece) { return levelOf(i_Piece) < level; });
            // Only the order of pieces changes; the shaper has already put the glyphs inside each
            // in drawing order.
            std::reverse(first, last);
            first = last;
        }
    }
    return pieces;
}

} // namespace

TextLayout::TextLayout(std::string_view i_Text, const TextStyle& i_Style, Vec2 i_Box) : Style(i_Style), Box(i_Box) {
    Shaped shaped = shape(ParseMarkup(i_Text, Style));
    const float smallest = std::clamp(Style.ShrinkLimit, 0.05f, 1.f);
    // Without wrapping, only explicit breaks end a line.
    const auto widthFor = [&](Vec2 i_Room) { return Style.Wrap ? i_Room.x : std::numeric_limits<float>::max(); };
    Block block;
    // The maximum lands the last step exactly on the limit, which the equality test below relies
    // on to end the loop.
    for (;; Scale = std::max(Scale * k_ShrinkStep, smallest)) {
        // Enlarges the room instead of shrinking the text: a box of 100 at scale 0.5 is a room of
        // 200. Lines are broken again at each scale, but nothing is shaped again.
        const Vec2 room = Box * k_Slack / Scale;
        block = breakLines(shaped.Clusters, Style, widthFor(room));
        if (Scale == smallest || fits(block, Style, room)) break;
    }
    if (const Vec2 room = Box * k_Slack / Scale;
        Style.Overflow != eTextOverflow::Spill && !shaped.Clusters.empty() && !fits(block, Style, room)) {
        const bool keepsStart = Style.Overflow == eTextOverflow::CutEnd;
        // Shaping the shorter text may join its letters otherwise, so it is measured again.
        for (std::size_t kept = mostKept(shaped, keepsStart, Style, widthFor(room), room);; --kept) {
            Shaped shorter = shape(cut(shaped, kept, keepsStart));
            block = breakLines(shorter.Clusters, Style, widthFor(room));
            if (kept == 0 || fits(block, Style, room)) {
                shaped = std::move(shorter);
                break;
            }
        }
    }
    Size = block.Size * Scale;
    LineCount = static_cast<int>(block.Lines.size());

    const auto& text = shaped.Text;
    const Vec2 alignment = alignmentOf(Style.Align);
    // Heights grow upwards from the box's bottom: a block of 40 centred in 100 has its top at 70.
    // If the block is larger than the box, the free space is negative and the overhang follows the
    // alignment.
    float top = (Box.y - Size.y) * alignment.y + Size.y;
    for (const Line& line : block.Lines) {
        const float height = line.FontSize * Style.LineHeight * Scale;
        float pen = (Box.x - line.Width * Scale) * alignment.x;
        // Set anew for each line, so the last one remains. An empty line leaves the caret at its
        // aligned start, halfway up.
        End = {pen, top - height / 2};
        EndsRightToLeft = false;
        top -= height;
        if (line.Begin == line.End) continue;

        // Half a capital's height below the line's middle, so that capitals look centred. Smaller
        // letters share the baseline of the line's largest size.
        const float baseline = End.y - line.FontSize * Scale * Fonts::k_CapHeight / 2;
        const std::size_t begin = shaped.Clusters[line.Begin].Begin;
        const std::size_t last = shaped.Clusters[line.End - 1].Begin; // where a caret goes after the line
        std::optional<float> lastEdge;
        EndsRightToLeft = shaped.Levels[last] % 2 == 1;
        for (const Piece& piece : piecesOf(shaped, begin, shaped.Clusters[line.End - 1].End)) {
            for (std::size_t i = piece.First; i < piece.Last; ++i) {
                const PlacedGlyph& glyph = piece.Source->Glyphs[i];
                const StyledCharacter& character = text[glyph.Cluster];
                const float size = character.Size * Scale;
                // Spaces move the pen but yield no letter.
                if (character.Code != ' ')
                    Letters.push_back({character.Code,
                                       glyph.Shape,
                                       {pen + glyph.Offset.x * size, baseline + glyph.Offset.y * size},
                                       size,
                                       character.Ink});
                // Right to left, the text goes on at the left edge of the last cluster, which is
                // the pen before its first drawn glyph. Left to right, the line after the advance
                // moves the edge to the right side.
                if (glyph.Cluster == last && (piece.Source->Level % 2 == 0 || !lastEdge)) lastEdge = pen;
                pen += glyph.Advance * size;
                if (glyph.Cluster == last && piece.Source->Level % 2 == 0) lastEdge = pen;
            }
        }
        // The last cluster may have no glyph; the caret then goes where the pen stopped.
        End.x = lastEdge.value_or(pen);
    }
}

} // namespace Engine
