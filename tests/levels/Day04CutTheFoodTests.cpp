/*
 * Tests the kitchen level at two layers: the chopping part, with its own steps, and the level
 * around it, which brings the cook to the table, starts the part and decides what its end means.
 * On the plain level a win opens the way out, and only stepping there completes the level, while a
 * broken cleaver fails it after a delay. Launched from a marker, the level ends without that exit.
 * Markers are stepped on by raising their trigger events, and the chopping is played with touches.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/cutthefood/CutTheFood.h"
#include "minigames/chores/cutthefood/CutTheFoodKnife.h"
#include "minigames/chores/cutthefood/CutTheFoodSpawner.h"
#include "minigames/chores/cutthefood/Day04CutTheFood.h"
#include "minigames/chores/cutthefood/Screen_CutTheFood.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

#include <deque>

namespace Cellblock {
namespace {

using eStep = Day04CutTheFood::eStateProgression;
using ePart = CutTheFood::eStateProgression;
using eTargetType = CutTheFoodTarget::eTargetType;
using eState = MiniGameBase::eState;

Day04CutTheFood& level() {
    return *Scene::Find<Day04CutTheFood>();
}
CutTheFood& part() {
    return *level().m_CutTheFoodData.CutTheFood;
}
SceneObject& player() {
    return level().m_PlayerData.CharacterPlayerRun->Object();
}
// Raises the marker's trigger event as if the player had entered it, without walking him there. It
// works on a hidden marker too, which lets a test step on the exit too early.
void step(Marker& i_Marker) {
    TriggerGameObject& trigger = *i_Marker.Trigger();
    trigger.OnTriggerUpdated.Raise(trigger, true, player());
}

class TheKitchen : public testing::Test {
protected:
    void SetUp() override {
        m_Case.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        // The comparison adds 1 for each entry into the camera animation and 0 for other steps, so
        // m_Starts tells how often the chore was started.
        CutTheFood::OnStateProgressionUpdated.Subscribe(
            part(), [this](CutTheFood&, ePart i_Step) { m_Starts += i_Step == ePart::AnimationCamera; });
    }

    // The case is declared before the harness and so is built before it.
    LevelCase m_Case = LevelCaseOf(GameConstants::eMiniGameType::Day04CutTheFood);
    GameHarness m_Game;
    Player m_Player{m_Game};
    int m_Starts = 0;
};

TEST_F(TheKitchen, TheTableStartsTheChoreOnceAndOnlyAWinOpensTheWayOut) {
    Marker& exit = *level().m_ExitData.Marker;
    EXPECT_FALSE(exit.Object().IsActiveSelf());
    EXPECT_FALSE(level().m_ExitData.Arrow->IsActiveSelf());
    // The exit is still hidden, but the event is raised all the same. The level must refuse it by
    // its own step, not rely on the marker being inactive.
    step(exit);
    EXPECT_EQ(level().StateProgression(), eStep::WalkToTable) << "the way out before a win";

    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::Tutorial; }));
    ButtonJoystickBase::TapDownListeners.Raise(Vec2(300, 300));
    EXPECT_FALSE(part().m_Knife->m_IsCut) << "no chop before the tutorial is closed";
    // Pairs with the tap down above, so that no press is left over when the tutorial closes.
    ButtonJoystickBase::TapUpListeners.Raise();
    // Stepping on the table marker again while the part is running must not start it a second
    // time.
    step(*level().m_CutTheFoodData.Marker);
    EXPECT_EQ(m_Starts, 1);

    ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::GotoExit; }));
    EXPECT_TRUE(part().Targets.IsCompleted());
    EXPECT_TRUE(exit.Object().IsActiveSelf());
    EXPECT_TRUE(level().m_ExitData.Arrow->IsActiveSelf());
    EXPECT_TRUE(level().m_PlayerData.PlayerMoveController->InputWorks());
    EXPECT_EQ(level().State(), eState::Idle) << "the level waits for the way out";

    // The step changes at once, with the door opened, the camera's target dropped and input
    // stopped. The level's state follows later, within 3 s.
    step(exit);
    EXPECT_EQ(level().StateProgression(), eStep::Completed);
    EXPECT_TRUE(level().m_ExitData.Door->GetBool("IsOpen"));
    EXPECT_EQ(CameraRoot::Instance().m_TargetType, CameraRoot::eTargetType::None);
    EXPECT_FALSE(level().m_PlayerData.PlayerMoveController->InputWorks());
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Completed; }, 3));
}

// The cook works the cleaver with his own hand: on its handle through the chopping, up and down with it.
TEST_F(TheKitchen, TheCookHoldsTheCleaversHandleAsItChops) {
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::MiniGame; }));
    // The grip is a child of the knife's rotator, so it swings with the blade and the hand has to
    // follow it.
    const SceneObject& grip = *part().m_Knife->m_Rotator->FindChild("Grip");
    const SceneObject& hand = *level().m_PlayerData.CharacterPlayerRun->Skin()->HandLeftSimpleEquip;
    // The height limits start far beyond the hand's expected range, so the first sample replaces
    // both.
    float farthest = 0, lowest = 100, highest = -100;
    // The condition doubles as a sampler: each time it is asked whether the part is over, it first
    // measures the hand.
    ASSERT_TRUE(m_Player.PlayUntil([&] {
        farthest = std::max(farthest, Distance(hand.Position(), grip.Position()));
        lowest = std::min(lowest, hand.Position().y), highest = std::max(highest, hand.Position().y);
        return part().StateProgression() == ePart::Completed;
    }));
    EXPECT_LT(farthest, 0.35f) << "on the handle";
    EXPECT_GT(highest - lowest, 0.2f) << "and moving with it";
}

TEST_F(TheKitchen, ABrokenCleaverLosesTheLevelAfterItsDelay) {
    m_Player.TriesToLose = true;
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::Completed; }));
    // The part ends in Completed after a loss as well, so the broken knife is what tells the two
    // apart.
    EXPECT_TRUE(part().m_Knife->IsDie());
    EXPECT_FALSE(part().m_CutTheFoodSpawner->m_IsSpawn);
    EXPECT_NE(level().State(), eState::Fail);
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Fail; }, 4));
    // Only a win moves the level on to GotoExit. After a loss its step stays where it was.
    EXPECT_EQ(level().StateProgression(), eStep::MiniGame);
}

TEST_F(TheKitchen, ACookWhoHoldsOnlyWhenTheLineSaysSoWinsWithAWholeCleaver) {
    // He acts on what the line said a human's reaction time ago; the line is all he goes by.
    constexpr float k_Reaction = 0.35f; // seconds
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::MiniGame; }));
    const SceneObject* hints = Scene::FindByName("ChopHints");
    ASSERT_TRUE(hints);
    const Label& line = *hints->GetInChildren<Label>();
    const float frame = m_Game.Options().FrameTime;
    // A queue of one reading per round serves as the reaction delay. If a frame took 0.1 s, the
    // fourth reading would make 0.4 s, more than 0.35, so the cook would act on the front one,
    // read three frames before. Until the queue is that long he keeps his finger up.
    std::deque<bool> seen;
    bool isDown = false;
    int tinWarnings = 0;
    bool wasWarning = false;
    for (float time = 0; time < 90 && part().StateProgression() == ePart::MiniGame; time += frame) {
        const bool isClear = line.Text().find("Hold to chop") != std::string::npos;
        // Counts the start of each warning, not its frames: a warning shown for 30 frames adds 1.
        tinWarnings += !isClear && !wasWarning;
        wasWarning = !isClear;
        seen.push_back(isClear);
        const bool wantsDown = seen.size() * frame > k_Reaction && seen.front();
        // The front may be dropped only after it was read above. This keeps the delay constant
        // from then on.
        if (seen.size() * frame > k_Reaction) seen.pop_front();
        // A touch is sent only when the wish changes. Otherwise the game advances one frame with
        // the finger left as it is.
        if (wantsDown != isDown) {
            ASSERT_TRUE(m_Game.Play(wantsDown ? m_Game.Touch().Press(ScreenAt(0.5f, 0.3f)) : m_Game.Touch().Release()));
            isDown = wantsDown;
        } else {
            m_Game.Step();
        }
        // Checked in every round, so that a failure gives the time at which the health first fell
        // below 4.
        ASSERT_FALSE(part().m_Knife->m_Health.Health < 4) << "a tin was chopped at " << time << " s";
    }
    EXPECT_EQ(part().StateProgression(), ePart::Completed);
    EXPECT_FALSE(part().m_Knife->IsDie());
    EXPECT_GE(tinWarnings, 1) << "a tin came and was warned of";
}

TEST_F(TheKitchen, EveryRecordHasAnIconAndIconsOfOneTypeShowTheLaterRecord) {
    // The records are replaced before the chopping starts, so the screen makes its icons from
    // these three. Each gives a type and the number of cuts asked for.
    part().Targets.Targets = {{eTargetType::Carrot, 0}, {eTargetType::Tomato, 2}, {eTargetType::Tomato, 4}};
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::MiniGame; }));
    const Screen_CutTheFood& screen = *Scene::Find<Screen_CutTheFood>();
    const std::vector<Ref<CutTheFoodTargetIcon>>& icons = screen.m_TargetsData.Icons;
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->Type(), eTargetType::Carrot);
    EXPECT_EQ(icons[2]->Type(), eTargetType::Tomato);
    part().Targets.AddCut(eTargetType::Tomato);
    // The cut went straight into the data, so the event is raised by hand to make the screen take
    // it up.
    CutTheFood::OnCutProgressionUpdated.Raise(part());
    // One cut of the later record's 4 gives 0.25 on both tomato icons. By its own record of 2,
    // this one would show 0.5.
    EXPECT_FLOAT_EQ(icons[1]->Progression(), 0.25f);
    EXPECT_FLOAT_EQ(icons[2]->Progression(), 0.25f);
    // A record that asks for 0 cuts must show 0, not the outcome of a division by zero.
    EXPECT_EQ(icons[0]->Progression(), 0);
    EXPECT_FALSE(icons[0]->m_Completed->IsActiveSelf()) << "no cut asked for shows no mark";
    EXPECT_FLOAT_EQ(screen.m_KnifeData.Progress->FillAmount(), 1);
}

/// The kitchen as a marker in the free run launches it.
class TheKitchenFromAMarker : public testing::TestWithParam<eGameLoadType> {
protected:
    void SetUp() override {
        // One day with one mission, so the first entry of each list set below is this kitchen.
        m_Game.SetDays({{GameConstants::eMiniGameType::Day04CutTheFood}});
        m_Game.Configure(
            [](GameConfig& io_Config) { io_Config.Levels.m_Days[0].m_Missions[0].GameLoadType = GetParam(); });
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(GameConstants::eMiniGameType::Day04CutTheFood));
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_P(TheKitchenFromAMarker, EndsWithoutTheWayOut) {
    const bool isYellow = GetParam() == eGameLoadType::YellowMarker;
    if (isYellow) {
        // A yellow marker starts the chore directly, whereas a green one leaves the player free to
        // walk to the table first.
        EXPECT_EQ(part().StateProgression(), ePart::AnimationCamera) << "two frames in, with no walk to the table";
    } else {
        EXPECT_EQ(level().m_CutTheFoodData.Marker->Object().Parent(), &level().Object());
        EXPECT_TRUE(level().m_PlayerData.PlayerMoveController->InputWorks());
    }
    ASSERT_TRUE(m_Player.PlayUntil([] { return part().StateProgression() == ePart::Completed; }));
    EXPECT_FALSE(level().m_ExitData.Marker->Object().IsActiveSelf());
    if (isYellow) {
        ASSERT_TRUE(m_Game.RunUntil([] { return Scene::Find<Screen_MiniGameYellowVictory>()->IsOpen(); }, 4));
        // With a yellow marker the victory screen opens while the level is still idle. With a
        // green one the level completes by itself.
        EXPECT_EQ(level().State(), eState::Idle) << "the marker's end sequence ends the level";
    } else {
        ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == eState::Completed; }, 4));
        // The level completes straight from MiniGame, without passing through the exit steps.
        EXPECT_EQ(level().StateProgression(), eStep::MiniGame);
    }
}

// The empty first argument leaves the test names without a prefix, and the function below ends
// them in Yellow or Green instead of an index.
INSTANTIATE_TEST_SUITE_P(, TheKitchenFromAMarker,
                         testing::Values(eGameLoadType::YellowMarker, eGameLoadType::GreenMarker),
                         [](const testing::TestParamInfo<eGameLoadType>& i_Info) {
                             return i_Info.param == eGameLoadType::YellowMarker ? "Yellow" : "Green";
                         });

} // namespace
} // namespace Cellblock
