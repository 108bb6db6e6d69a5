/*
 * Builds the screens of three gym exercises and the strength badge with its result banner. Each
 * exercise goes through addParts, which gives the screen its question, tutorial and game panel,
 * and then puts its own bar and hint line on that panel. The hint lines are components with a
 * little state of their own, fed by static events or by polling the scene and GameConfig.
 * ExerciseResult sits on the strength screen, listens to all three exercises and compares the
 * strength level from before an exercise with the one after it.
 */
#include "content/screens/levels/GymScreens.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/PlayerWidgets.h"
#include "content/screens/TimingBars.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/config/minigames/GymData.h"
#include "minigames/yard/gym/GymProgress.h"
#include "minigames/yard/gym/GymScreens.h"
#include "minigames/yard/gym/Screen_GymStrength.h"
#include "ui/input/BarbellInput.h"
#include "ui/input/KettlebellInput.h"
#include "ui/screens/ProgressBar.h"

#include <fmt/format.h>

namespace Cellblock {

namespace {

using namespace Palette;

/// Gives a screen its question, its tutorial and its game panel, and returns the last.
template <class TScreen>
MenuObject& addParts(TScreen& io_Screen, std::string_view i_Icon, std::string i_Tutorial, eHandGesture i_Gesture,
                     std::string i_Question, Ref<MenuObject>& o_Game, Ref<MenuObject>& o_Tutorial,
                     Ref<Button>& o_Button) {
    // The three Ref parameters are bound to the screen's own fields, whose names differ from
    // exercise to exercise. m_Root and m_QuestionData go by the same name in each of the screens,
    // so the template reaches them directly.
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

/// Hit, miss and how many sets are left, at each tap on the kettlebell's bar.
class SwingCall final : public HintCall {
protected:
    void OnEnable() override {
        // The set is counted here from the events and not read from the exercise, so it has to
        // start again at 1 with the panel.
        m_Set = 1;
        Say(setText("Tap in the zones!"), k_Ink, false);
        Listen(KettlebellInput::OnGood, &SwingCall::goodCallback);
        Listen(KettlebellInput::OnFail,
               [this] { Say(fmt::format("Missed! Redo set {}/{}", m_Set, sets()), k_Danger); });
    }

private:
    // The config holds one entry a set, so its size is the number of sets.
    static std::size_t sets() { return GameConfig::Instance().MiniGames.Gym.Kettlebell.KettlebellTapDatas.size(); }
    std::string setText(std::string_view i_Call) const { return fmt::format("{} (set {}/{})", i_Call, m_Set, sets()); }
    void goodCallback(int i_ZoneFreeCount, int i_ZoneCount, float, bool i_IsCompleted) {
        // Tested first, so that a hit reported as completing the exercise does not move m_Set past
        // the last set and show something like "set 4/3".
        if (i_IsCompleted) return Say("All sets done!", k_Go);
        // As many free zones as there are zones means that a new set has been laid out. With three
        // zones, 2 free after a hit reads "2 more", while 3 free of 3 reads as a cleared set.
        if (i_ZoneFreeCount == i_ZoneCount) {
            ++m_Set;
            return Say(setText("Set cleared!"), k_Go);
        }
        Say(setText(fmt::format("Hit! {} more.", i_ZoneFreeCount)), k_Go);
    }

    std::size_t m_Set = 1;
};

/// Which lift is under way, and a warning when the taps are too slow to beat the drain.
class LiftCall final : public HintCall {
protected:
    void OnEnable() override {
        m_Lift = 1;
        m_SinceTap = 0;
        Say(liftText("Tap fast!"), k_Ink, false);
        // Each tap restarts the clock that OnUpdate measures against k_Slow.
        Listen(BarbellInput::OnTapDown, [this] { m_SinceTap = 0; });
        Listen(BarbellInput::OnStateUpdated, &LiftCall::liftedCallback);
        // The bar is ready for a lift again: the clock restarts from 0, which also ends the long
        // pause set by liftedCallback.
        Listen(GymBarbell::OnStateBarbelUpdated, [this] {
            m_SinceTap = 0;
            Say(liftText("Tap fast!"), k_Ink);
        });
    }
    void OnUpdate() override {
        m_SinceTap += Time::Delta();
        // Once the last lift is done m_Lift is past the number of steps, and the warning stays
        // silent for good until the line is enabled again.
        if (m_Lift > steps() || m_SinceTap < k_Slow) return;
        const std::string warning = liftText("Faster! It drains.");
        // This runs at every update while the taps are slow, so the last argument is true only
        // when the text really changes.
        Say(warning, k_Danger, m_Text && m_Text->Text() != warning);
    }

private:
    static constexpr float k_Slow = 0.5f; ///< seconds without a tap, at which the bar loses more than a tap gives

    static std::size_t steps() { return GameConfig::Instance().MiniGames.Gym.Barbell.Steps.size(); }
    std::string liftText(std::string_view i_Call) const {
        return fmt::format("{} Lift {} of {}", i_Call, m_Lift, steps());
    }
    void liftedCallback(int i_Index) {
        // The index counts from 0 and names the lift just finished, while m_Lift counts from 1 and
        // names the next one, hence 2. With three steps, index 0 gives lift 2, and index 2 gives
        // 4, which is past the end and reads as done.
        m_Lift = std::size_t(i_Index) + 2;
        m_SinceTap = -1000; // until the bar is back for the next
        Say(m_Lift > steps() ? std::string("Done! Great lifting!") : liftText("Up!"), k_Go);
    }

    std::size_t m_Lift = 1;
    float m_SinceTap = 0;
};

/// Says over the speed bar what the runner needs now: faster, slower, or just so, in the colour of the run bar.
class SpeedCall final : public HintCall {
protected:
    // Also called on enabling, so that the right words stand there before the first late update.
    void OnEnable() override { show(); }
    void OnLateUpdate() override { show(); }

private:
    void show() {
        // The treadmill may not be in the scene yet, so the search is repeated until it is found,
        // and the result is then kept.
        if (!m_Treadmill) m_Treadmill = Scene::Find<Treadmill>();
        if (!m_Treadmill || !m_Text) return;
        // An ordered comparison: GameOver and the steps declared after it all read as done, so the
        // order of that enum matters here.
        if (m_Treadmill->StateProgression() >= Treadmill::eStateProgression::GameOver)
            return Say("Done! Great run!", k_Go, m_Text->Text() != "Done! Great run!");
        const auto& tuning = GameConfig::Instance().MiniGames.Gym.Treadmill;
        const bool isGood = m_Treadmill->IsGoodVelocity();
        // The range is asked first, so the minimum only has to tell the two bad cases apart. If
        // the good range were 4 to 6, a speed of 3 would ask for more and 7 for less.
        const char* call = isGood                                              ? "Good speed! Keep it up"
                           : m_Treadmill->Velocity() < tuning.VelocityRangeMin ? "Hold to run faster!"
                                                                               : "Too fast! Let go a little";
        // Called at each late update, so the comparison with the text shown keeps the same call
        // from counting as new every frame.
        Say(call, isGood ? k_Go : k_Danger, m_Text->Text() != call);
    }

    Ref<Treadmill> m_Treadmill;
};

/// Keeps the runner at the tip of the speed bar's fill, so that where he stands against the green zone says at a glance
/// whether to hold on or let go.
class RunnerAtTheTip final : public Component {
public:
    Ref<Image> m_Fill;
    Ref<RectTransform> m_Runner;
    Vec2 m_Span; ///< units along the bar from its left end to the empty fill's tip and to the full one's

protected:
    void OnLateUpdate() override {
        // Both references are used without a test, so they must be set before the first late
        // update. Only x follows the fill; the height stays as it was placed.
        const float x = glm::mix(m_Span.x, m_Span.y, m_Fill->FillAmount());
        m_Runner->SetAnchoredPosition({x, m_Runner->AnchoredPosition().y});
    }
};

/// The end of an exercise, called out in the middle of the screen while it winds up: that it was won, and what the win
/// did to the strength badge's meter beside it.
class ExerciseResult final : public Component {
public:
    Ref<SceneObject> m_Banner;
    Ref<Label> m_Title;
    Ref<Label> m_Gain;

protected:
    void OnEnable() override {
        // The banner is built visible and has to be hidden before the first win.
        m_Banner->SetActive(false);
        Listen(GymMiniGameBase::OnGymCompleted, &ExerciseResult::completedCallback);
        Listen(Treadmill::OnStateProgressionUpdated,
               [this](Treadmill&, Treadmill::eStateProgression i_Step) { stepCallback(i_Step); });
        Listen(Kettlebell::OnStateProgressionUpdated,
               [this](Kettlebell&, Kettlebell::eStateProgression i_Step) { stepCallback(i_Step); });
        Listen(GymBarbell::OnStateProgressionUpdated,
               [this](GymBarbell&, GymBarbell::eStateProgression i_Step) { stepCallback(i_Step); });
    }

private:
    static int level() { return GameConfig::Instance().Settings.Buff.LevelNow(); }

    // One body serves the three exercises, whose step enums are separate types but each have
    // MiniGame and Completed.
    template <class TStep>
    void stepCallback(TStep i_Step) {
        // Taken as play begins, so that completedCallback has a level from before the win to
        // compare with.
        if (i_Step == TStep::MiniGame) m_LevelBefore = level();
        if (i_Step == TStep::Completed) m_Banner->SetActive(false);
    }

    void completedCallback(GymMiniGameBase& i_Exercise, bool i_IsVictory) {
        if (!i_IsVictory) return;
        // An exercise that is neither of the first two is called a lift, so a new kind needs its
        // own test before the last line.
        const char* done = dynamic_cast<Treadmill*>(&i_Exercise)    ? "RUN DONE!"
                           : dynamic_cast<Kettlebell*>(&i_Exercise) ? "SWINGS DONE!"
                                                                    : "LIFTS DONE!";
        // The level is read as the event arrives, so the win must have been added by then. From 4
        // to 5 gives "+1 STRENGTH" with 5 as the level; no difference gives the line for the top.
        const int gain = level() - m_LevelBefore;
        const int top = GameConfig::Instance().Settings.Buff.LevelCount;
        m_Title->SetText(done);
        m_Gain->SetText(gain > 0 ? fmt::format("+{} STRENGTH  ({}/{})", gain, level(), top)
                                 : fmt::format("STRENGTH AT THE TOP  ({}/{})", level(), top));
        m_Banner->SetActive(true);
        // The scale is set back for each win, so the banner grows from 0.6 every time; OutBack
        // carries it a little past 1 before it settles.
        m_Banner->SetLocalScale(Vec3(0.6f));
        Tweens::Scale(*m_Banner, 1, 0.3f).Ease(eEase::OutBack);
    }

    int m_LevelBefore = 0;
};

void addResult(Screen_GymStrength& io_Screen) {
    SceneObject& root = *io_Screen.m_Root;
    // Under the strength badge, whose meter it speaks of, and over the player's head.
    Image& banner = AddBox(root, "Result", At::Top(690).Sized(860, 230), k_Ink.WithAlpha(0.88f), 44);
    // The component has an object of its own beside the banner. On the banner it would be switched
    // off along with it, and could not show it again.
    auto& result = root.AddChild("ResultCall").Add<ExerciseResult>();
    result.m_Banner = banner.Object();
    result.m_Title = AddTitle(banner, "DONE!", At::Top(20).Sized(720, 120), 96, k_Go);
    result.m_Gain = AddCaption(banner, "+1 STRENGTH", At::Bottom(28).Sized(720, 80), 56, k_Reward);
    AddIcon(banner, "💪", At::Right(-40, 0).Sized(140));
}

void addSpeedBar(MenuObject& io_Game) {
    AddHintCall<SpeedCall>(AddHintLine(io_Game, "Hold to run faster!", At::Bottom(560)));
    AddBox(io_Game, "SpeedRim", At::Bottom(416).Sized(848, 112), k_Ink, 34);
    ProgressBar& bar = AddBar(io_Game, "Speed", At::Bottom(420).Sized(820, 76), k_Reward);
    auto& speed = bar.Object().Add<RunVelocityProgress>();
    speed.m_ProgressBar = bar;
    RectTransform& band = AddGroup(bar, "Band");
    speed.m_VelocityRangeParent = band;
    RectTransform& good = AddBox(band, "GoodRange", At::Left(0).Sized(100, 76), k_Go.WithAlpha(0.7f), 6).Rectangle();
    // With the pivot at the left edge, a change of width extends the zone to the right and leaves
    // its start in place.
    good.SetPivot({0, 0.5f});
    speed.m_GoodRange = good;
    speed.m_VelocityRangeMin = addMark(band, "Min");
    speed.m_VelocityRangeMax = addMark(band, "Max");
    auto& runner = bar.Object().Add<RunnerAtTheTip>();
    runner.m_Fill = bar.m_ProgressImage;
    Image& badge = AddImage(bar, "Runner", Sprite::Circle(), At::Left(8).Sized(112), k_Ink);
    AddImage(badge, "Face", Sprite::Circle(), At::Fill(8, 8), k_White);
    AddIcon(badge, "🏃", At::Centre(0, 4).Sized(84));
    runner.m_Runner = badge.Rectangle();
    // Fits the bar's width of 820 with 8 units left at either end, so a half fill puts the runner
    // at 410, the middle. Change it together with the bar's size.
    runner.m_Span = {8, 812};
}

void addRunBar(MenuObject& io_Game) {
    ProgressBar& bar = AddJobBar(io_Game, "Run", "🏁", k_Go);
    auto& run = bar.Object().Add<GymProgress>();
    run.m_ProgressBar = bar;
    run.m_ProgressImage = bar.m_ProgressImage;
    // The same green and red as SpeedCall uses, so that the bar and the spoken line agree.
    run.m_GoodColor = k_Go;
    run.m_BadColor = k_Danger;
}

} // namespace

void BuildTreadmillScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Treadmill>(i_Object);
    MenuObject& game = addParts(screen, "🏃", "Hold to run! Keep the speed in the green zone", eHandGesture::Hold,
                                "Run on the treadmill to get stronger?", screen.m_Treadmill, screen.m_TreadmillTurorial,
                                screen.m_TreadmillTutorialButton);
    // On the game panel and not on the root, so the touch area comes and goes with the panel.
    AddTouchArea(game.Object());
    addSpeedBar(game);
    addRunBar(game);
}

void BuildKettlebellScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Kettlebell>(i_Object);
    MenuObject& game = addParts(screen, "🔔", "Tap when the line is over a coloured zone", eHandGesture::Tap,
                                "Swing the kettlebell to get stronger?", screen.m_Kettlebell,
                                screen.m_KettlebellTurorial, screen.m_KettlebellTutorialButton);
    // This text is only a first filling: SwingCall writes its own, with the set's number, when
    // enabled.
    AddHintCall<SwingCall>(AddHintLine(game, "Tap in the zones!", At::Bottom(560)));
    AddKettlebellBar(game.Object());
}

void BuildGymBarbellScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_GymBarbell>(i_Object);
    MenuObject& game = addParts(screen, "🏋️", "Tap fast to fill the bar and lift!", eHandGesture::TapFast,
                                "Press the barbell to get stronger?", screen.m_GymBarbell, screen.m_GymBarbellTurorial,
                                screen.m_GymBarbellTutorialButton);
    AddTouchArea(game.Object());
    AddHintCall<LiftCall>(AddHintLine(game, "Tap fast!", At::Bottom(560)));
    AddHand(game, eHandGesture::TapFast, At::Bottom(230, 300));
    AddBarbellBar(game.Object());
}

void BuildGymStrengthScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_GymStrength>(i_Object);
    Image& badge =
        AddBox(*screen.m_Root, "Strength", At::TopRight(215, 450).Sized(360, 110), k_Ink.WithAlpha(0.8f), 40);
    AddIcon(badge, "💪", At::Left(58).Sized(90));
    AddBuffMeter(badge, At::Left(215).Sized(210, 36));

    // Once the gym is done the badge beats like a proud heart.
    AnimatorGraph graph;
    // Holds the scale at 1, so the badge has a state at normal size to go back to when the beating
    // stops.
    graph.Base().State("Still", AnimationClip(1).Scale("", {{0, Vec3(1)}}));
    // One beat lasts 0.7 seconds: it swells to 1.14 by 0.18, is back at 1 by 0.35 and rests for
    // the other half before the loop repeats.
    graph.Base().Hold(Screen_GymStrength::k_Active,
                      AnimationClip(0.7f, eClipWrap::Loop)
                          .Scale("", {{0, Vec3(1)}, {0.18f, Vec3(1.14f)}, {0.35f, Vec3(1)}, {0.7f, Vec3(1)}}),
                      "Still", 0.1f);
    screen.m_BuffAnimator = badge.Object().Add<Animator>();
    // The graph is moved into the animator, so any further states must be added above this line.
    screen.m_BuffAnimator->SetGraph(std::move(graph));
    addResult(screen);
}

} // namespace Cellblock
