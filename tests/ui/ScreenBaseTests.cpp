/*
 * Checks how a level's screen opens, closes and layers its hint and info cards, using a bare
 * screen class inside a running game. Each test calls launch with a function that furnishes the
 * screen, then drives it through game events, direct calls or touches. The screen is built during
 * the launch, so m_Screen can be used from the furnishing function's call onwards. Static events
 * are subscribed after the launch, which keeps anything raised during start-up out of the counts.
 */
#include "content/kit/Transitions.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/render/Picture.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "support/GameHarness.h"

namespace Cellblock {

namespace {

using enum GameConstants::eMiniGameType;

class TrialScreen final : public Screen_MiniGameBase {};

class LevelScreens : public testing::Test {
protected:
    /// Starts a level whose screen has a joystick, and whatever the function adds.
    void launch(std::function<void(TrialScreen&)> i_Furnish) {
        // GymNext stands second in the day, which is why the game starts at level 2. The screen is
        // tied to that same type, so it opens with this level.
        m_Game.SetDays({{TestMiniGame, GymNext, TestMiniGame}})
            .SetTemplate(GymNext, EmptyLevel(GymNext))
            .StartAtLevel(2);
        m_Game.AddScreen("Trial", [this, i_Furnish](SceneObject& i_Object) {
            m_Screen = AddLevelScreen<TrialScreen>(i_Object, {GymNext});
            AddJoystick(*m_Screen->m_Root);
            i_Furnish(*m_Screen);
        });
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(GymNext));
        m_Game.Run(1); // the splash lifts
    }

    GameHarness m_Game;
    Ref<TrialScreen> m_Screen;
};

TEST_F(LevelScreens, OpensWithItsLevelAnimatesOutAtItsEndAndComesBackAfterAReset) {
    Ref<SceneObject> widget;
    // The pop-in widget gives the screen something to animate, and that is what holds back its
    // close at the end of the level.
    launch([&](TrialScreen& i_Screen) { widget = AddPopIn(AddRect(*i_Screen.m_Root, "Widget").Object()).Object(); });
    EXPECT_TRUE(MenuManager::Instance().IsScreenOpened("TrialScreen"));

    GameManager::Instance().GameOver(true);
    // Three frames after the end the screen still counts as open because it is animating out. Half
    // a second later it must be closed.
    m_Game.Step(3);
    EXPECT_TRUE(m_Screen->IsOpen());
    m_Game.Run(0.5f);
    EXPECT_FALSE(MenuManager::Instance().IsScreenOpened("TrialScreen"));

    GameManager::Instance().ResetGame();
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Screen->IsOpen(); }));
    m_Game.Run(1);
    // The closing animation must leave no trace: once reopened, the widget has to be back at full
    // scale.
    EXPECT_EQ(widget->LocalScale(), Vec3(1));
    // No frame runs between this event and the check, so the close has to happen within the call.
    m_Screen->CheckNewEvent(MenuScreenBaseV2::eTypeEvent::GameReset);
    EXPECT_FALSE(m_Screen->IsOpen()) << "a reset's close does not wait for the widgets";
}

TEST_F(LevelScreens, ACloseCancelsADelayedOpening) {
    // The delay of 3 outlasts the single second that launch runs after the level starts, so the
    // opening is still pending at the first check.
    launch([](TrialScreen& i_Screen) { i_Screen.SetDelayToOpen(3); });
    EXPECT_FALSE(m_Screen->IsOpen());
    m_Screen->Close();
    // Runs past the original delay, so an opening that survived the close would show here. The
    // second Open waits for the full delay again, hence 3.1.
    m_Game.Run(4);
    EXPECT_FALSE(m_Screen->IsOpen());
    m_Screen->Open();
    m_Game.Run(3.1f);
    EXPECT_TRUE(m_Screen->IsOpen());
}

TEST_F(LevelScreens, TheDragThatClosesTheMoveHintAlreadySteers) {
    launch([](TrialScreen& i_Screen) { i_Screen.m_StartHint = AddMoveHint(*i_Screen.m_Root); });
    std::string heard;
    Vec2 direction(0);
    Screen_MiniGameBase::OnHintClosed.Subscribe([&] { heard += "hint "; });
    ButtonJoystickBase::TapDownListeners.Subscribe([&] { heard += "down "; });
    ButtonJoystickBase::TapUpListeners.Subscribe([&] { heard += "up "; });
    ButtonJoystickBase::DragListeners.Subscribe([&](Vec2 i_Drag, float, Vec2) { direction = i_Drag; });

    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Drag({200, 300}, {300, 300})));
    m_Game.Tap(Vec2(200, 300));
    // The first press closes the hint and goes on as a normal press, so "hint" comes just before
    // its own "down". The later tap finds no hint and adds a plain pair.
    EXPECT_EQ(heard, "hint down up down up ");
    EXPECT_NEAR(direction.x, 1, 0.01f);
}

TEST_F(LevelScreens, ACardCoversTheHudThoughTheHudsScreensComeAfterItsOwn) {
    launch([](TrialScreen& i_Screen) {
        i_Screen.m_InfoScreenData = {AddInfoPanel(*i_Screen.m_Root, "🔑", "One")};
        i_Screen.Object().SetSiblingIndex(0); // as a level's screen is, under the HUD's
    });
    const SceneObject& gear = *Scene::FindByName("Gear");
    // The tap point is taken while the gear is uncovered, because the card will lie over it
    // afterwards.
    const Vec2 point = *TapPointOf(&gear);
    const auto brightness = [point] {
        const Color32 pixel = Harness::Capture().AtScreenPoint(point);
        return int(pixel.r) + pixel.g + pixel.b;
    };
    const int uncovered = brightness();

    m_Screen->ShowCurrentInfoScreen();
    m_Game.Run(0.5f);
    // Asks for a drop of more than 5 percent, so a tiny difference in the pixel does not pass for
    // dimming.
    EXPECT_LT(brightness(), uncovered * 0.95f) << "the gear is dimmed with the rest";
    const SceneObject* pressed = PressTargetAt(point);
    EXPECT_TRUE(pressed && pressed->IsWithin(m_Screen->m_InfoScreenData[0].Root->Object())) << "a tap there closes it";

    m_Game.Tap("GotIt");
    m_Game.Run(0.5f);
    EXPECT_EQ(PressTargetAt(point), &gear);
    EXPECT_EQ(brightness(), uncovered);
}

TEST_F(LevelScreens, InfoPanelsCloseOneAtATimeAndStartOverOnOpening) {
    launch([](TrialScreen& i_Screen) {
        for (const char* text : {"One", "Two"})
            i_Screen.m_InfoScreenData.push_back(AddInfoPanel(*i_Screen.m_Root, "🔑", text));
    });
    int closed = 0;
    Screen_MiniGameBase::OnInfoScreenClosed.Subscribe([&] { ++closed; });
    const auto isShown = [&](int i_Index) { return m_Screen->m_InfoScreenData[i_Index].Root->Object().IsActiveSelf(); };

    // Two panels get three rounds: the first shows "One", the second "Two" and the third nothing,
    // so the count of closes stops at 2.
    for (int panel = 0; panel < 3; ++panel) {
        m_Screen->ShowCurrentInfoScreen();
        EXPECT_FALSE(isShown(0) && panel != 0);
        EXPECT_EQ(isShown(1), panel == 1);
        m_Game.Run(k_TimeToNotice);
        // The second tap of each round lands when the panel is already closing and must not count
        // as another close.
        for (int tap = 0; tap < 2; ++tap) {
            Input::FeedPointer(1, ePointerPhase::Down, {270, 300});
            Input::FeedPointer(1, ePointerPhase::Up, {270, 300});
            m_Game.Step();
        }
        m_Game.Run(0.5f);
        EXPECT_EQ(closed, std::min(panel + 1, 2));
    }
    // Opening the screen again starts the sequence from the first panel, although both had been
    // used up.
    m_Screen->Open();
    m_Screen->ShowCurrentInfoScreen();
    EXPECT_TRUE(isShown(0));

    m_Screen->m_InfoScreenData.clear();
    m_Screen->ShowCurrentInfoScreen(); // must do nothing
}

} // namespace

} // namespace Cellblock
