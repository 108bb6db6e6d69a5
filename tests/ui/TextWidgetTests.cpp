/*
 * Tests small widgets that sit on a label, an image or the canvas itself, by advancing the game
 * clock and reading what they display. WidgetStage supplies the canvas and the game, and each test
 * adds its widget to an object there.
 */
#include "engine/core/Display.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/FadeData.h"
#include "ui/WidgetStage.h"
#include "ui/screens/CanvasFade.h"
#include "ui/screens/HoursMinutesTime.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {

namespace {

class SmallWidgets : public WidgetStage {
protected:
    // The text is set before a widget joins the label, so a widget finds it in place, such as the
    // "{0}" pattern or the string to type.
    Label& addLabel(std::string i_Text) {
        Label& label = AddRect(*m_Canvas, "Label").Object().Add<Label>();
        label.SetText(std::move(i_Text));
        return label;
    }
};

TEST_F(SmallWidgets, TimeShowsItsTwoLargestUnits) {
    Label& label = addLabel("in {0}");
    auto& time = label.Object().Add<HoursMinutesTime>();
    // The pairs sit on the borders between formats: 659 is 10 minutes 59, while at 660 the seconds
    // are dropped. A full day of 86400 seconds shows as "0s".
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {59, "59s"}, {60, "1m:00s"}, {659, "10m:59s"}, {660, "11m"}, {3660, "01h:01m"}, {86400, "0s"}}) {
        time.SetSeconds(seconds, true);
        EXPECT_EQ(label.Text(), "in " + text);
    }
    time.m_UseText = false;
    time.SetSeconds(65, false);
    EXPECT_EQ(label.Text(), "1:05");
}

TEST_F(SmallWidgets, TypingTakesWholeCharactersAndPausesBeforeItsAction) {
    Label& label = addLabel("a🔑");
    bool isDone = false;
    label.Object().Add<TextTypeAnimation>().StartAnimation(
        0.5f, [&] { isDone = true; }, 0.5f);
    // Starts a quarter second in, so that the checks fall midway between steps: characters are due
    // at 0.5 and 1.0 and the action at 1.5, against checks at 0.25, 0.75, 1.25 and 1.75. The key
    // takes four bytes in UTF-8, so typing by bytes would show broken text.
    m_Game.Run(0.25f);
    for (const char* shown : {"", "a", "a🔑"}) {
        EXPECT_EQ(label.Text(), shown);
        EXPECT_FALSE(isDone);
        m_Game.Run(0.5f);
    }
    EXPECT_TRUE(isDone);
}

TEST_F(SmallWidgets, TheFadeDropsAnInterruptedActionAndBlocksOnlyWhileItCovers) {
    Image& cover = AddRect(*m_Canvas, "Cover").Object().Add<Image>();
    auto& fade = cover.Object().Add<CanvasFade>();
    fade.m_FadeImage = cover;
    m_Game.Run(1);
    EXPECT_FALSE(cover.IsEnabled());

    std::string ended;
    fade.Fade(1, [&] { ended += "first"; });
    m_Game.Step();
    // Begun one frame after the first fade, this one replaces it together with its action, so
    // "first" must not be heard even later.
    fade.Fade(0.6f, [&] { ended += "second"; });
    m_Game.Run(1);
    EXPECT_EQ(ended, "second");
    EXPECT_EQ(cover.Alpha(), 1);
    EXPECT_TRUE(cover.IsEnabled());

    fade.Fade(0.5f);
    m_Game.Run(1);
    EXPECT_FALSE(cover.IsEnabled());
}

TEST_F(SmallWidgets, TheCanvasKeepsItsWidthWhenTallAndItsHeightWhenWide) {
    for (const auto& [size, match] :
         std::vector<std::pair<IVec2, float>>{{{450, 1050}, 0}, {{540, 960}, 0.5f}, {{720, 960}, 1}}) {
        Display::SetWindowSize(size);
        // The scaler needs a frame to take up the new window size.
        m_Game.Step();
        EXPECT_NEAR(m_Canvas->Require<CanvasScaler>().MatchWidthOrHeight(), match, 0.01f);
    }
}

} // namespace

} // namespace Cellblock
