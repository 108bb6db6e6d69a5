/*
 * Lays out short texts and compares the resulting letters, lines, sizes and glyphs with expected
 * ones. Most tests build a TextLayout and read its Letters, either in stored order through shown
 * or in visual order through fromLeft. Spaces and line breaks produce no letter, so the expected
 * strings lack them. Format patterns and late-defined sprites are checked apart from layout.
 */
#include "engine/ui/Format.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

// Wide enough that the short texts laid out in it neither wrap nor shrink.
constexpr Vec2 k_Roomy{5000};

std::u32string shown(std::string_view i_Text) {
    std::u32string letters;
    for (const auto& letter : TextLayout(i_Text, {}, k_Roomy).Letters) letters += letter.Code;
    return letters;
}

/// The characters line by line from left to right, each cluster by its first.
std::u32string fromLeft(const TextLayout& i_Layout) {
    auto letters = i_Layout.Letters;
    // Pen.y grows upwards, so its negative puts the top line first; the stable sort keeps stored
    // order where two pens coincide.
    std::ranges::stable_sort(letters, {},
                             [](const auto& i_Letter) { return std::pair(-i_Letter.Pen.y, i_Letter.Pen.x); });
    std::u32string codes;
    for (const auto& letter : letters) codes += letter.Code;
    return codes;
}

TEST(Text, PatternsAreFilledAndBadOnesLeftAlone) {
    // Doubled braces collapse to one, and inserted text is not scanned again, so an argument "{0}"
    // stays as it is. Zero padding leaves the sign out of the width (-5 gives -05), and -0.001
    // rounds to 0.00 without a minus. A missing argument, unknown format, huge width or unclosed
    // brace leaves the pattern text untouched.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} of {0}, {1}", 3, "one"), "one of 3, one"},
        {Format("{0:D2}:{1:D1} {0:00} {2:D2}", 7, 12, -5), "07:12 07 -05"},
        {Format("{0:F2} {0} {1:00} {2:F2}", 1.1f, 4.5f, -0.001), "1.10 1.1 05 0.00"},
        {Format("{{{0}}}", std::string("{0}")), "{{0}}"},
        {Format("{1} {x} {0:Q} {0:D999999} {0", 1), "{1} {x} {0:Q} {0:D999999} {0"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, TagsAreObeyedAndBrokenTextIsSafe) {
    // A stray closing tag vanishes and an unfinished known tag at the end is hidden, while unknown
    // tags and bad colours show as typed. Each broken UTF-8 sequence gives one U+FFFD: the lone
    // byte, the two cut-off sequences and the encoded surrogate make four.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a<b>b</b><color=#ff0000>c</color></size>", U"abc"},
        {"typing<color=#ff", U"typing"},
        {"1<2 <x> <color=#zz>", U"1<2<x><color=#zz>"},
        {EscapeMarkup("<size=900>me<"), U"<size=900>me<"},
        {"a\xff\xe2\x82z\xed\xa0\x80\xf0\x9f", U"a\ufffd\ufffdz\ufffd\ufffd"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(shown(text), expected) << text;

    // Tags need not nest: closing the size leaves the colour open, so b is red at 40 while a is
    // red at 200% of 40, which is 80.
    const TextLayout styled("<size=200%><color=#ff0000>a</size>b</color>c", {.Size = 40}, k_Roomy);
    EXPECT_EQ(styled.Letters[0].Size, 80);
    EXPECT_EQ(styled.Letters[1].Size, 40);
    EXPECT_EQ(styled.Letters[1].Ink, Color::Hex(0xff0000));
    EXPECT_FALSE(styled.Letters[2].Ink);

    // The last character is a private-use code, and even that must render as something visible.
    for (const char32_t character : {U'A', U'ж', U'🔑', U'\U0010fff0'})
        EXPECT_GT(Fonts::Render(Fonts::Find(eFont::Bold, character), 40, 3).Pixels.Width, 10) << int(character);
}

TEST(Text, WrapsAtSpacesAndShrinksBeforeItSplitsAWord) {
    // Measuring the word first keeps the box widths below independent of the font's metrics.
    const float word = TextLayout("prisoner", {}, k_Roomy).Size.x;
    // One and a half words fit one word a line: two lines, the empty line and the last word make
    // four, with no shrinking needed.
    const TextLayout wrapped("prisoner prisoner\n\nprisoner", {}, {word * 1.5f, 1000});
    EXPECT_EQ(wrapped.LineCount, 4);
    EXPECT_EQ(wrapped.Scale, 1);

    const TextLayout shrunk("prisoner", {}, {word * 0.7f, 1000});
    EXPECT_EQ(shrunk.LineCount, 1);
    // The tolerance accepts 0.659 to 0.701 of the full width, so the scale may stop a little short
    // of the box but may not exceed it noticeably.
    EXPECT_NEAR(shrunk.Size.x, word * 0.68f, word * 0.021f);

    // No scale fits a width of zero, so the word is split into its eight letters.
    EXPECT_EQ(TextLayout("prisoner", {}, Vec2(0)).LineCount, 8);
}

TEST(Text, RightToLeftReadsFromTheRightAndItsBracketsAreMirrored) {
    // The first letter with a direction sets that of the line. In "אב cd!" it is Hebrew, so the
    // final mark lands at the far left, while Latin letters and digits still run left to right
    // within it.
    const std::pair<std::string, std::u32string> cases[] = {
        {"Joe", U"Joe"},    {"אבג", U"גבא"},      {"ab אבג cd", U"abגבאcd"},
        {"אב 12", U"12בא"}, {"אב cd!", U"!cdבא"}, {"abc\nאבג", U"abcגבא"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(fromLeft(TextLayout(text, {}, k_Roomy)), expected) << text;

    const TextLayout bracketed("(אב)", {}, k_Roomy);
    const auto leftmost = std::ranges::min(bracketed.Letters, {}, [](const auto& i_Letter) { return i_Letter.Pen.x; });
    // Code keeps the character as typed, here the closing bracket that ends the text at the left;
    // only Shape is swapped for the mirrored glyph. The test compares addresses, so Fonts::Find
    // must return the same Glyph for the same character.
    EXPECT_EQ(leftmost.Code, U')');
    EXPECT_EQ(leftmost.Shape, &Fonts::Find(eFont::Bold, U'('));

    // Where one types next: after the last character, which in Hebrew is at the left.
    const TextLayout hebrew("אבג", {.Align = eTextAlign::Left}, {1000, 100});
    EXPECT_TRUE(hebrew.EndsRightToLeft);
    EXPECT_NEAR(hebrew.End.x, 0, 3);
    const TextLayout latin("abc", {.Align = eTextAlign::Left}, {1000, 100});
    EXPECT_FALSE(latin.EndsRightToLeft);
    EXPECT_NEAR(latin.End.x, latin.Size.x, 0.01f);
}

TEST(Text, ArabicLettersJoin) {
    const TextLayout word("ببب", {}, k_Roomy);
    ASSERT_EQ(word.Letters.size(), 3u);
    // The set starts with the isolated form; three more distinct glyphs bring it to four, and any
    // two equal forms would leave it smaller.
    std::set<const Glyph*> forms{&Fonts::Find(eFont::Bold, U'ب')};
    for (const auto& letter : word.Letters) forms.insert(letter.Shape);
    EXPECT_EQ(forms.size(), 4u) << "the first, middle and last forms each differ from the letter alone";
}

TEST(Text, EmojiSequencesAreOnePictureAndNeverSplit) {
    for (const std::string sequence : {"👨‍👩‍👧", "🇫🇷", "👍🏽", "1️⃣", "🏳️‍🌈"}) {
        const TextLayout layout(sequence, {}, k_Roomy);
        ASSERT_EQ(layout.Letters.size(), 1u) << sequence;
        EXPECT_TRUE(layout.Letters[0].Shape->IsEmoji) << sequence;
        EXPECT_GT(Fonts::Render(*layout.Letters[0].Shape, 40).Pixels.Width, 30) << sequence;
        // In a box of no width each cluster takes a line of its own, so two copies give two lines
        // only if neither is split.
        EXPECT_EQ(TextLayout(sequence + sequence, {}, Vec2(0)).LineCount, 2) << sequence;
    }
    // While a sequence is typed, its parts show on their own.
    const std::string family = "👨\u200d👩\u200d👧";
    // The family has five code points, three people and two joiners. Lengths 1 to 4 give 1, 1, 2
    // and 2 letters, as a trailing joiner adds none; the loop stops before 5, where the parts
    // merge into one picture.
    for (std::size_t length = 1; length < Utf8::Length(family); ++length) {
        const TextLayout typed(Utf8::Prefix(family, length), {}, k_Roomy);
        EXPECT_EQ(typed.Letters.size(), (length + 1) / 2) << length;
        EXPECT_TRUE(std::ranges::all_of(typed.Letters, [](const auto& i_Letter) { return i_Letter.Shape->IsEmoji; }));
    }
}

TEST(Text, ATextTooLongIsCutAtEitherEndAndLineBreaksCanBeSpaces) {
    const std::string name = "Maximilian Bartholomew Fitzgerald-Worthington the Third";
    const Vec2 box{300, 60};
    // With Wrap off, a line that is too wide is left to the overflow mode alone.
    const auto laid = [&](eTextOverflow i_Overflow, std::string_view i_Text) {
        return TextLayout(i_Text, {.Size = 40, .Wrap = false, .Overflow = i_Overflow}, box);
    };
    EXPECT_GT(laid(eTextOverflow::Spill, name).Size.x, box.x);

    const TextLayout start = laid(eTextOverflow::CutEnd, name);
    const std::u32string kept = fromLeft(start);
    EXPECT_LE(start.Size.x, box.x);
    EXPECT_TRUE(kept.starts_with(U"MaximilianBart")) << kept.size();
    EXPECT_EQ(kept.back(), U'…');
    // Cutting begins after shrinking: the text is at half size before any letter is dropped.
    EXPECT_EQ(start.Scale, 0.5f);

    const std::u32string end = fromLeft(laid(eTextOverflow::CutStart, name));
    EXPECT_EQ(end.front(), U'…');
    EXPECT_TRUE(end.ends_with(U"theThird"));

    // The leading x's make the line run left to right, so its end, and with it the ellipsis, is at
    // the right even though the cut text is Hebrew.
    const std::u32string hebrew =
        fromLeft(laid(eTextOverflow::CutEnd, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx אבגדהוזחטיכלמנסעפצקרשת"));
    EXPECT_EQ(hebrew.front(), U'x');
    EXPECT_EQ(hebrew.back(), U'…');
    const std::u32string rightToLeft =
        fromLeft(laid(eTextOverflow::CutEnd, "אבגדהוזחטיכלמנסעפצקרשת אבגדהוזחטיכלמנסעפצקרשת"));
    EXPECT_EQ(rightToLeft.front(), U'…') << "the end of a right-to-left text is at the left";
    EXPECT_EQ(rightToLeft.back(), U'א');

    EXPECT_EQ(fromLeft(laid(eTextOverflow::CutEnd, "Al")), U"Al");
    EXPECT_EQ(laid(eTextOverflow::CutEnd, "").LineCount, 1);

    EXPECT_EQ(TextLayout("Big\nJoe", {}, k_Roomy).LineCount, 2);
    // Both the newline and the br tag become spaces, which leave no letters behind.
    const TextLayout oneLine("Big\n<br>Joe", {.SingleLine = true}, k_Roomy);
    EXPECT_EQ(oneLine.LineCount, 1);
    EXPECT_EQ(fromLeft(oneLine), U"BigJoe");
}

TEST(Sprites, CanBeNamedBeforeTheyAreDefined) {
    const Sprite early = Sprite::Named("defined late");
    // The silhouette is derived while the name has no art. It gains its size once Define runs, so
    // it must look its source up when asked and not when made.
    const Sprite silhouette = early.Silhouette();
    EXPECT_EQ(silhouette.Art(), nullptr);
    EXPECT_EQ(Sprite::Define("defined late", {30, 20}, [](SpritePainter&) {}), early);
    EXPECT_EQ(silhouette.NativeSize(), Vec2(30, 20));
    EXPECT_NE(Sprite::Named("🔑").Art(), nullptr);
}

} // namespace
} // namespace Engine
