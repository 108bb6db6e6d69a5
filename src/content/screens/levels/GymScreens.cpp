#include "content/screens/levels/GymScreens.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/PlayerWidgets.h"
#include "content/screens/TimingBars.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/yard/gym/GymProgress.h"
#include "minigames/yard/gym/GymScreens.h"
#include "minigames/yard/gym/Screen_GymStrength.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

namespace {

using namespace Palette;

/// Gives a screen its question, its tutorial and its game panel, and returns the last.
template <class TScreen>
MenuObject& addParts(TScreen& io_Screen, std::string_view i_Icon, std::string i_Tutorial, eHandGesture i_Gesture,
                     std::string i_Question, Ref<MenuObject>& o_Game, Ref<MenuObject>& o_Tutorial,
                     Ref<Button>& o_Button) {
    SceneObject& root = *io_Screen.m_Root;
    MenuObject& game = AddPanel(root, "Game");
    const auto tutorial = AddInfoPanel(root, i_Icon, std::move(i_Tutorial), i_Gesture);
    io_Screen.m_QuestionData = AddVideoQuestion(root, i_Icon, std::move(i_Question)).Question;
    o_Game = game;
    o_Tutorial = tutorial.Root;
    o_Button = tutorial.Button;
    return game;
}

/// A mark on a bar, standing on the share of its width that the rules set.
RectTransform& addMark(WidgetParent i_Bar, std::string i_Name) {
    RectTransform& mark = AddBox(i_Bar, std::move(i_Name), At::Left(0).Sized(10, 96), k_White, 5).Rectangle();
    return mark;
}

void addSpeedBar(MenuObject& io_Game) {
    AddHintLine(io_Game, "Keep the speed in the green!", At::Bottom(560));
    AddBox(io_Game, "SpeedRim", At::Bottom(416).Sized(848, 112), k_Ink, 34);
    ProgressBar& bar = AddBar(io_Game, "Speed", At::Bottom(420).Sized(820, 76), k_Reward);
    auto& speed = bar.Object().Add<RunVelocityProgress>();
    speed.m_ProgressBar = bar;
    RectTransform& band = AddGroup(bar, "Band");
    speed.m_VelocityRangeParent = band;
    RectTransform& good = AddBox(band, "GoodRange", At::Left(0).Sized(100, 76), k_Go.WithAlpha(0.45f), 6).Rectangle();
    good.SetPivot({0, 0.5f});
    speed.m_GoodRange = good;
    speed.m_VelocityRangeMin = addMark(band, "Min");
    speed.m_VelocityRangeMax = addMark(band, "Max");
    AddIcon(bar, "🏃", At::Left(-40, 6).Sized(120));
}

void addRunBar(MenuObject& io_Game) {
    ProgressBar& bar = AddJobBar(io_Game, "Run", "⏱️", k_Go);
    auto& run = bar.Object().Add<GymProgress>();
    run.m_ProgressBar = bar;
    run.m_ProgressImage = bar.m_ProgressImage;
    run.m_GoodColor = k_Go;
    run.m_BadColor = k_Danger;
}

} // namespace

void BuildTreadmillScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Treadmill>(i_Object);
    MenuObject& game = addParts(screen, "🏃", "Hold to run! Keep the speed in the green zone", eHandGesture::Hold,
                                "Run on the treadmill to get stronger?", screen.m_Treadmill, screen.m_TreadmillTurorial,
                                screen.m_TreadmillTutorialButton);
    AddTouchArea(game.Object());
    addSpeedBar(game);
    addRunBar(game);
}

void BuildKettlebellScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Kettlebell>(i_Object);
    MenuObject& game = addParts(screen, "🔔", "Tap when the line is over a coloured zone", eHandGesture::Tap,
                                "Swing the kettlebell to get stronger?", screen.m_Kettlebell,
                                screen.m_KettlebellTurorial, screen.m_KettlebellTutorialButton);
    AddHintLine(game, "Tap in the zones!", At::Bottom(560));
    AddKettlebellBar(game.Object());
}

void BuildGymBarbellScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_GymBarbell>(i_Object);
    MenuObject& game = addParts(screen, "🏋️", "Tap fast to fill the bar and lift!", eHandGesture::TapFast,
                                "Press the barbell to get stronger?", screen.m_GymBarbell, screen.m_GymBarbellTurorial,
                                screen.m_GymBarbellTutorialButton);
    AddTouchArea(game.Object());
    AddHintLine(game, "Tap fast!", At::Bottom(560));
    AddHand(game, eHandGesture::TapFast, At::Centre(180, -260));
    AddBarbellBar(game.Object());
}

void BuildGymStrengthScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_GymStrength>(i_Object);
    Image& badge =
        AddBox(*screen.m_Root, "Strength", At::TopRight(215, 450).Sized(360, 110), k_Ink.WithAlpha(0.8f), 40);
    AddIcon(badge, "💪", At::Left(58).Sized(90));
    AddBuffMeter(badge, At::Left(215).Sized(210, 36));
}

} // namespace Cellblock
