/*
 * Tests three timing bars by tapping when a moving cursor reaches a given place and comparing the
 * log of their events with an expected string. The configuration is written before show, so the
 * bars are built from the test's numbers.
 */
#include "content/screens/TimingBars.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Format.h"
#include "engine/ui/Image.h"
#include "framework/config/minigames/DeathChairData.h"
#include "framework/config/minigames/GymData.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "ui/WidgetStage.h"
#include "ui/input/ZoneInput.h"

namespace Cellblock {

namespace {

class TimingBars : public WidgetStage {
protected:
    void tap() {
        touch(ePointerPhase::Down, {270, 600});
        touch(ePointerPhase::Up, {270, 600});
    }

    // The position is a share of the bar's width and may be off by just under 0.02, so the targets
    // lie well inside or outside the zones.
    void tapWhenCursorIsAt(const RectTransform& i_Cursor, const RectTransform& i_Bar, float i_Share) {
        ASSERT_TRUE(m_Game.RunUntil(
            [&] { return std::abs(i_Cursor.AnchoredPosition().x / i_Bar.Size().x - i_Share) < 0.02f; }));
        tap();
    }

    std::string m_Heard;
};

TEST_F(TimingBars, KettlebellZonesComeBackOnAMissAndClearingThemBuildsTheNextLevel) {
    config().MiniGames.Gym.Kettlebell.KettlebellTapDatas = {{{}, {}, {{0.1f, 0.3f}, {0.7f, 0.9f}}},
                                                            {{}, {}, {{0.4f, 0.6f}}}};
    KettlebellInput& bar = show(AddKettlebellBar);
    KettlebellInput::OnGood.Subscribe([&](int i_Free, int i_All, float i_Share, bool i_IsDone) {
        m_Heard += Format("{0}/{1} {2:F1}{3}, ", i_Free, i_All, i_Share, i_IsDone ? " done" : "");
    });
    KettlebellInput::OnFail.Subscribe([&] { m_Heard += "miss, "; });

    // Zones left free are reported first. The hit at 0.2 leaves 1 of 2, the miss at 0.5 brings it
    // back, so 0.8 again leaves 1 of 2. The hit at 0.2 then clears the level and reports the next
    // one as 1/1 at 0.0. The fifth tap finishes and the sixth is silent.
    for (const float share : {0.2f, 0.5f, 0.8f, 0.2f, 0.5f, 0.5f})
        tapWhenCursorIsAt(*bar.m_Progress, *bar.m_ParentProgression, share);
    EXPECT_EQ(m_Heard, "1/2 0.5, miss, 1/2 0.5, 1/1 0.0, 0/1 1.0 done, ");
}

TEST_F(TimingBars, TheBarbellNeedsFastTapsAndWaitsBetweenSteps) {
    config().MiniGames.Gym.Barbell = {
        .DownAdd = 0.4f, .VelocityRemove = 1, .Steps = {{.IsWork = false}, {.IsWork = true, .DownAdd = 5}}};
    show(AddTouchArea);
    BarbellInput& bar = show(AddBarbellBar);
    BarbellInput::OnStateUpdated.Subscribe([&](int i_Step) { m_Heard += std::to_string(i_Step); });
    BarbellInput::OnCompleted.Subscribe([&] { m_Heard += " done"; });

    // Quick taps complete step 0 well before the fifth, yet the surplus must not run on into step
    // 1. The bar stays out of work until the barbell's event below.
    for (int i = 0; i < 5; ++i) tap();
    EXPECT_EQ(m_Heard, "0");
    EXPECT_FALSE(bar.IsWork());

    GymBarbell::OnStateBarbelUpdated.Raise(Scene::Create("Barbell").Add<GymBarbell>());
    // Half a second between taps lets the bar lose what each tap adds, so five of them achieve
    // nothing where three quick ones finish.
    for (int i = 0; i < 5; ++i) {
        tap();
        m_Game.Run(0.5f);
    }
    EXPECT_EQ(m_Heard, "0");
    for (int i = 0; i < 3; ++i) tap();
    EXPECT_EQ(m_Heard, "01 done");
}

TEST_F(TimingBars, TheHelmetZoneShrinksAndABadTapBlocksTheBar) {
    config().MiniGames.DeathChair.Helmet.InputZoneSizes = {0.6f, 0.3f, 0.2f};
    show(AddTouchArea);
    ZoneInput& zone = *show(AddHelmetBar).m_ZoneInput;
    DeathChairRemoveHelmetInput::OnDown.Subscribe([&](bool i_IsGood, bool i_IsDone) {
        // Done is tested first, so the tap that removes the last zone is logged as "done" whatever
        // the other flag says.
        m_Heard += i_IsDone ? "done " : i_IsGood ? "good " : "bad ";
    });

    tapWhenCursorIsAt(*zone.m_Progress, *zone.m_Self, 0.25f);
    m_Game.Run(0.1f);
    tap();
    // Falls in the block set by the bad tap before it and must leave nothing in the log, not even
    // another "bad".
    tap();
    EXPECT_EQ(m_Heard, "good bad ");

    m_Game.Run(0.3f);
    tapWhenCursorIsAt(*zone.m_Progress, *zone.m_Self, 0.5f);
    tap(); // still within the pause, whose end must not revive the finished bar
    m_Game.Run(0.5f);
    // The bar has finished by now, so a tap after the pause adds nothing to the log.
    tap();
    EXPECT_EQ(m_Heard, "good bad good done ");
}

} // namespace

} // namespace Cellblock
