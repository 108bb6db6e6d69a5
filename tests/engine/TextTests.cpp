#include "engine/ui/Format.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Vec2 k_Roomy{5000};

std::u32string shown(std::string_view i_Text) {
    std::u32string letters;
    for (const auto& letter : TextLayout(i_Text, {}, k_Roomy).Letters) letters += letter.Code;
    return letters;
}

TEST(Text, PatternsAreFilledAndBadOnesLeftAlone) {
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
    const std::pair<std::string, std::u32string> cases[] = {
        {"a<b>b</b><color=#ff0000>c</color></size>", U"abc"},
        {"typing<color=#ff", U"typing"},
        {"1<2 <x> <color=#zz>", U"1<2<x><color=#zz>"},
        {EscapeMarkup("<size=900>me<"), U"<size=900>me<"},
        {"a\xff\xe2\x82z\xed\xa0\x80\xf0\x9f", U"a\ufffd\ufffdz\ufffd\ufffd"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(shown(text), expected) << text;

    const TextLayout styled("<size=200%><color=#ff0000>a</size>b</color>c", {.Size = 40}, k_Roomy);
    EXPECT_EQ(styled.Letters[0].Size, 80);
    EXPECT_EQ(styled.Letters[1].Size, 40);
    EXPECT_EQ(styled.Letters[1].Ink, Color::Hex(0xff0000));
    EXPECT_FALSE(styled.Letters[2].Ink);

    for (const char32_t character : {U'A', U'ж', U'🔑', U'\U0010fff0'})
        EXPECT_GT(Fonts::Render(Fonts::Find(eFont::Bold, character), 40, 3).Pixels.Width, 10) << int(character);
}

TEST(Text, WrapsAtSpacesAndShrinksBeforeItSplitsAWord) {
    const float word = TextLayout("prisoner", {}, k_Roomy).Size.x;
    const TextLayout wrapped("prisoner prisoner\n\nprisoner", {}, {word * 1.5f, 1000});
    EXPECT_EQ(wrapped.LineCount, 4);
    EXPECT_EQ(wrapped.Scale, 1);

    const TextLayout shrunk("prisoner", {}, {word * 0.7f, 1000});
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_NEAR(shrunk.Size.x, word * 0.68f, word * 0.021f);

    EXPECT_EQ(TextLayout("prisoner", {}, Vec2(0)).LineCount, 8);
}

TEST(Sprites, CanBeNamedBeforeTheyAreDefined) {
    const Sprite early = Sprite::Named("defined late");
    const Sprite silhouette = early.Silhouette();
    EXPECT_EQ(silhouette.Art(), nullptr);
    EXPECT_EQ(Sprite::Define("defined late", {30, 20}, [](SpritePainter&) {}), early);
    EXPECT_EQ(silhouette.NativeSize(), Vec2(30, 20));
    EXPECT_NE(Sprite::Named("🔑").Art(), nullptr);
}

} // namespace
} // namespace Engine
