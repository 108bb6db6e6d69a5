/*
 * Walks the window level through its states, first on a corridor built in code and at the end on
 * the level as it stands. The fixture sets the corridor as the level's template, launches the game
 * and waits for the mini-game. The tests then set the player down on markers and raise the
 * animation, chat and tutorial events themselves. The states follow one another from window to
 * phone to exit, so the order of the calls matters. The derived fixture changes only which
 * corridor is built.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Placement.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/cleanthewindow/CharacterPhoneCallController.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/CleanTheWindowParts.h"
#include "minigames/chores/cleanthewindow/Day04CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/Screen_CleanTheWindow.h"
#include "minigames/chores/cleanthewindow/SoapGrid.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "support/GameHarness.h"
#include "ui/chat/Screen_CallPhone.h"

#include <gtest/gtest.h>

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using enum Day04CleanTheWindow::eStateProgression;

// The spots lie at least 3 apart, so that standing on one does not touch the marker of another.
constexpr Vec3 k_AtWindow{0, 0, 3}, k_AtPhone{3, 0, 3}, k_AtExit{6, 0, 0};

/// The level's flow with no window to wash: a floor, the player with his phone, and the three markers.
void buildCorridor(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day04CleanTheWindow>();
    i_Root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
    const auto player = AddPlayer(i_Root, {}, 0);
    auto& phone = player.Character.Object().AddChild("Phone").Add<SmartPhone>();
    // The look is a child of its own, so it can be hidden while the phone's object stays active.
    phone.m_Root = phone.Object().AddChild("Look");
    auto& caller = player.Character.Object().Add<CharacterPhoneCallController>();
    caller.m_Character = player.Character;
    caller.m_SmartPhone = phone;

    level.m_PlayerData = {player.Mover, player.Character, caller};
    // Only the marker is set and the list of windows stays empty, so reaching it must lead
    // straight on to the phone.
    level.m_CleanTheWindowData.Marker = AddMarker(i_Root, "WindowMarker", k_AtWindow);
    level.m_PhoneData = {AddMarker(i_Root, "PhoneMarker", k_AtPhone), 0.2f};
    level.m_Exit.Marker = AddMarker(i_Root, "ExitMarker", k_AtExit);
    level.m_CamerasData.Default = AddCameraPose(i_Root, "Default", {.At = {0, 1, 0}, .Pitch = 30, .Distance = 6});
    level.m_DelayToCompleted = 0.5f;
}

/// The same with two windows that have no steps, each washed from its own spot; the second is reached by a path whose
/// first point is nearer the first window than its last.
void buildCorridorWithWindows(SceneObject& i_Root) {
    buildCorridor(i_Root);
    auto& level = *i_Root.Get<Day04CleanTheWindow>();
    for (const float x : {-1.f, 1.f}) {
        auto& window = i_Root.AddChild("Window").Add<CleanTheWindow>();
        const Vec3 spot = k_AtWindow + Vec3(x, 0, 1);
        // The first spot is (-1, 0, 4). The path starts at (-0.5, 0, 4), half a metre from there,
        // and ends at (1, 0, 4), two metres away. A player who settled for the nearest point would
        // stop 1.5 short of the end.
        window.m_PlayerPosition = x < 0 ? AddPoint(i_Root, "WashingSpot", spot, 0)
                                        : AddPath(i_Root, "ToWashingSpot", {k_AtWindow + Vec3(-0.5f, 0, 1), spot}, 0);
        level.m_CleanTheWindowData.CleanTheWindows.emplace_back(window);
    }
}

class WindowLevel : public testing::Test {
protected:
    // Asked for in SetUp and not in a constructor, where the call would not reach a derived
    // fixture's override.
    virtual BuildFunction corridor() const { return buildCorridor; }

    void SetUp() override {
        m_Game.SetDays({{eKind::Day04CleanTheWindow, eKind::Day04CleanTheWindow}})
            .Configure([](GameConfig& io_Config) {
                // Any call will do: the test ends the chat itself.
                for (auto& mission : io_Config.Levels.m_Days.front().m_Missions)
                    mission.Dialogue = io_Config.GamePlay.GirlPosterCall.Dialogue;
            })
            .SetTemplate(eKind::Day04CleanTheWindow, corridor());
        // Days, dialogue and template are all in place before this, since the level is started
        // from them.
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::Day04CleanTheWindow));
    }

    // Looks the level up at each call and keeps no pointer, so a rebuilt level does no harm. The
    // result is dereferenced at once, so a level has to exist.
    static Day04CleanTheWindow& level() { return *Scene::Find<Day04CleanTheWindow>(); }
    static SceneObject& player() { return level().m_PlayerData.CharacterPlayerRun->Object(); }
    static bool inputWorks() { return level().m_PlayerData.PlayerMoveController->InputWorks(); }
    void stepOnto(Vec3 i_Point) {
        // Sets him down without walking, then leaves 0.3 s for the marker and the level to
        // respond.
        player().SetPosition(i_Point);
        m_Game.Run(0.3f);
    }

    GameHarness m_Game;
};

TEST_F(WindowLevel, WithNoWindowsLeftTheCallComesAndALostChatStillLeadsOut) {
    EXPECT_FALSE(level().m_PhoneData.Marker->Object().IsActiveSelf());
    EXPECT_FALSE(level().m_Exit.Marker->Object().IsActiveSelf());
    stepOnto(k_AtPhone);
    EXPECT_EQ(level().StateProgression(), WalkToWindow) << "the phone is not there yet";

    stepOnto(k_AtWindow);
    EXPECT_EQ(level().StateProgression(), WalkToPhone);
    EXPECT_TRUE(inputWorks());
    stepOnto(k_AtPhone);
    EXPECT_EQ(level().StateProgression(), Phone);
    ASSERT_TRUE(
        m_Game.RunUntil([] { return level().m_PlayerData.CharacterPhoneCallController->Animator().GetBool("Phone"); }));

    // Ends the chat in the player's place. A false result must lead on to the exit as well, or a
    // lost chat would leave him stuck.
    Screen_CallPhone::OnChatCompleted.Raise(false, nullptr);
    EXPECT_EQ(level().StateProgression(), WalkToExit);
    EXPECT_FALSE(level().m_PlayerData.CharacterPhoneCallController->Animator().GetBool("Phone"));
    EXPECT_FALSE(inputWorks()) << "he cannot walk while he puts the phone away";
    // Stands in for the animation's own event. Input has to come back within this very call, as no
    // frame passes before the check.
    level().m_PlayerData.CharacterPlayerRun->OnAnimationV1.Raise(*level().m_PlayerData.CharacterPlayerRun,
                                                                 "PhoneToPocket");
    EXPECT_TRUE(inputWorks());

    stepOnto(k_AtExit);
    EXPECT_EQ(level().StateProgression(), Completed);
    EXPECT_FALSE(inputWorks());
    // The level's own step is Completed at once, while the mini-game's state follows later and has
    // to be waited for.
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == MiniGameBase::eState::Completed; }));
}

TEST_F(WindowLevel, ThePhoneGoesIntoTheRightHandAndBack) {
    CharacterPhoneCallController& caller = *level().m_PlayerData.CharacterPhoneCallController;
    CharacterPlayerRun& character = *level().m_PlayerData.CharacterPlayerRun;
    EXPECT_FALSE(caller.m_SmartPhone->m_Root->IsActiveSelf()) << "hidden at the start";
    // Raising the event directly keeps the test independent of the length of a clip.
    character.OnAnimationV1.Raise(character, "EquipPhone");
    m_Game.Run(0.5f);
    EXPECT_TRUE(caller.m_SmartPhone->m_Root->IsActiveSelf());
    EXPECT_EQ(caller.m_SmartPhone->Object().Parent(), character.Skin()->HandRightSimpleEquip.Get());

    int pocketed = 0;
    // Counting catches a second raise as well as a missing one.
    caller.OnPhoneToPocketFinished.Subscribe(caller, [&pocketed] { ++pocketed; });
    character.OnAnimationV1.Raise(character, "PhoneToPocket");
    m_Game.Run(0.5f);
    EXPECT_EQ(pocketed, 1);
    EXPECT_FALSE(caller.m_SmartPhone->m_Root->IsActiveSelf());
}

class WindowLevelWithWindows : public WindowLevel {
protected:
    BuildFunction corridor() const override { return buildCorridorWithWindows; }
};

TEST_F(WindowLevelWithWindows, OnlyTheFirstWindowWaitsForItsTutorial) {
    std::vector<CleanTheWindow::eStateProgression> steps;
    // The event is static, so the steps of both windows arrive in one list, in the order they
    // happen.
    CleanTheWindow::OnStateProgressionUpdated.Subscribe(
        level(), [&steps](CleanTheWindow&, CleanTheWindow::eStateProgression i_Step) { steps.push_back(i_Step); });
    // No tutorial is open yet, so this must be forgotten. If it were remembered, the first window
    // would not wait for its button.
    Screen_CleanTheWindow::OnTutorialClosed.Raise();
    stepOnto(k_AtWindow);
    const CleanTheWindow& first = *level().m_CleanTheWindowData.CleanTheWindows[0];
    ASSERT_TRUE(
        m_Game.RunUntil([&] { return first.StateProgression() == CleanTheWindow::eStateProgression::Tutorial; }));
    EXPECT_EQ(level().StateProgression(), MiniGame);
    m_Game.Run(1);
    EXPECT_EQ(first.StateProgression(), CleanTheWindow::eStateProgression::Tutorial) << "it waits for the button";

    Screen_CleanTheWindow::OnTutorialClosed.Raise();
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == WalkToPhone; }));
    using enum CleanTheWindow::eStateProgression;
    // From the using line above on, the bare names mean a window's steps. They hide the level's
    // MiniGame and Completed, which the checks further up still use.
    const std::vector<CleanTheWindow::eStateProgression> expected{AnimationToTutorial, Tutorial, MiniGame, Completed,
                                                                  AnimationToTutorial, MiniGame, Completed};
    EXPECT_EQ(steps, expected) << "the second window shows no tutorial";
    EXPECT_LT(Distance(player().Position(), k_AtWindow + Vec3(1, 0, 1)), 0.3f)
        << "he walked the whole path to the last one's spot";
}

} // namespace
} // namespace Cellblock

namespace Cellblock {
namespace {

/// Whether a label in sight says those words.
bool isSaid(std::string_view i_Words) {
    // Part of a label's text is enough, and upper and lower case count as different.
    for (const Label* label : Scene::FindAll<Label>())
        if (label->Text().find(i_Words) != std::string::npos) return true;
    return false;
}

// Lets Player play the real level and reads the hint at two moments: shortly after soaping begins,
// and again when the progress comes close to the share needed to win.
TEST(WindowLevelAsItStands, SaysToDragOverTheGlassAndNamesTheEdgesOnceLittleIsLeftToSoap) {
    const LevelCase level = LevelCaseOf(GameConstants::eMiniGameType::Day04CleanTheWindow);
    GameHarness game;
    level.Launch(game);
    Player player{game};
    ASSERT_TRUE(player.ReachLevel());
    // Looks the step up each time, since it may not exist yet. That is why the first condition
    // tests for null before anything else.
    const auto soap = [] { return Scene::Find<CleanTheWindowAddSoap>(); };
    ASSERT_TRUE(player.PlayUntil([&] {
        return soap() && soap()->State() == CleanTheWindowPartBase::eState::MiniGame &&
               soap()->m_SoapGrid->Progression() > 0.05f;
    }));
    EXPECT_TRUE(isSaid("over the glass"));
    EXPECT_FALSE(isSaid("edges"));
    ASSERT_TRUE(
        player.PlayUntil([&] { return soap()->m_SoapGrid->Progression() / soap()->m_VictoryProgression >= 0.93f; }));
    // Leaves the label two frames to change its words.
    game.Step(2);
    EXPECT_TRUE(isSaid("edges"));
}

} // namespace
} // namespace Cellblock
