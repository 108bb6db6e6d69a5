/*
 * Brings up the game's screens and saves each at a chosen moment, some reached by playing and
 * others opened directly. Each test runs once per window height with a new game of its own. The
 * save method first lets the game run and then captures, so a test reads as a timeline in which
 * every wait starts where the previous step ended. Changing one wait therefore shifts the later
 * pictures of that test as well.
 */
#include "content/screens/LevelScreenKit.h"
#include "content/screens/RewardKit.h"
#include "content/screens/TimingBars.h"
#include "framework/config/ConfigNode.h"
#include "framework/config/Dialogues.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"
#include "support/RewardGame.h"
#include "ui/chat/Screen_CallPhone.h"
#include "ui/screens/PrizeProgression.h"
#include "ui/screens/Screen_AddCoinsRV.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"

namespace Cellblock {

namespace {

/// Every picture is taken on a common phone and on the tallest.
class ScreenShots : public testing::TestWithParam<int> {
protected:
    // Static because it is called to initialise m_Game, while the fixture is still being
    // constructed. GetParam is static too, so the height is available by then.
    static HarnessOptions options() {
        HarnessOptions options;
        options.WindowSize = {540, GetParam()};
        return options;
    }

    // The suffix keeps the run at 1260 from overwriting the pictures of the run at 960:
    // "screen_chat" and "screen_chat_tall".
    void save(const std::string& i_Name, float i_After) {
        m_Game.Run(i_After);
        Harness::SavePicture("screen_" + i_Name + (GetParam() > 960 ? "_tall" : ""));
    }

    /// Starts a level whose screen the function furnishes.
    void startWith(void (*i_Furnish)(Screen_MiniGameBase&, SceneObject& i_Root)) {
        // i_Furnish is a plain function pointer, so only lambdas without captures can be passed.
        // The screen is added before the level starts, so that it is there when the level needs
        // it.
        m_Game.AddScreen("Trial", [i_Furnish](SceneObject& i_Object) {
            auto& screen = AddLevelScreen<Screen_MiniGameBase>(i_Object, {GameConstants::eMiniGameType::GymNext});
            i_Furnish(screen, *screen.m_Root);
        });
        m_Game.StartLevel(3);
    }

    // Opens a screen by its type and returns it for further set-up. The lookup is dereferenced
    // unchecked, so the menu manager must know the screen.
    template <class T>
    static T& open() {
        T& screen = *MenuManager::Instance().GetMenuScreen<T>();
        screen.Open();
        return screen;
    }

    RewardGame m_Game{options()};
};

INSTANTIATE_TEST_SUITE_P(Height, ScreenShots, testing::Values(960, 1260));

TEST_P(ScreenShots, MissionCompleted) {
    m_Game.StartLevel(3);
    // The prize is given some progress before the win, so the reward screen shows it partly filled
    // rather than starting from nothing.
    RewardGame::Prize(GameConstants::eItemType::Cigs).SetProgression(0.3f);
    m_Game.Win();
    save("mission_opening", 1.7f);
    m_Game.Tap("ClaimPlain");
    save("mission_coins", 0.5f);
    save("mission_prize", 4);
    // A second win carries the same prize further, up to the point where ClaimPrize can be tapped.
    m_Game.JumpToLevel(4);
    m_Game.Win();
    m_Game.Tap("ClaimPlain");
    save("mission_prize_full", 7);
    m_Game.Tap("ClaimPrize");
    save("mission_video", 3.15f);
    // This wait adds to the one before: 3.15 + 0.6 = 3.75 seconds after the tap on ClaimPrize.
    save("mission_prize_claimed", 0.6f);
}

TEST_P(ScreenShots, DayCompleted) {
    m_Game.StartLevel(5);
    m_Game.Win();
    // The needle is given 3 seconds before it is stopped, because the prize picture depends on
    // that tap.
    m_Game.Run(3);
    m_Game.Tap("StopNeedle");
    save("day_prize", 3);
    m_Game.JumpToLevel(7);
    m_Game.Win();
    save("day_coins", 1.9f);
}

TEST_P(ScreenShots, Failure) {
    m_Game.StartLevel(3);
    open<Screen_MiniGameYellowFailEffect>().Init(1, "You got caught!");
    save("side_failure", 0.8f);
    // With one continue allowed, the game over leads to the revive offer first. Nobody answers it,
    // and 10 seconds later the failure screen is captured.
    GameManager::Instance().SetMaxContinueAmount(1);
    GameManager::Instance().GameOver(false);
    save("revive", 3);
    save("failed", 10);
}

TEST_P(ScreenShots, OffersAndSettings) {
    m_Game.StartLevel(3);
    open<Screen_AddCoinsRV>().SetData("Not enough coins!", 200, {});
    save("add_coins", 3);
    for (const auto& [screen, name] :
         {std::pair("Screen_MiniGameRV", "question"), std::pair("Screen_MiniGameYellowVictory", "side_victory"),
          std::pair("Screen_Settings", "settings")}) {
        // The previous screen is closed and given half a second to go, so that it does not show
        // behind the next one.
        MenuManager::Instance().CloseAll();
        m_Game.Run(0.5f);
        MenuManager::Instance().OpenMenuScreen(screen);
        save(name, 3);
    }
}

TEST_P(ScreenShots, Chat) {
    m_Game.StartLevel(3);
    open<Screen_CallPhone>().StartChat(Dialogues::Read(ConfigNode::FromAsset("dialogues/boss_job.json")));
    // The answers are tapped in the order the conversation asks for them, so this list has to
    // change along with the dialogue asset.
    for (const char* answer : {"Answer2", "Answer1", "Answer2"}) m_Game.Tap(answer);
    save("chat", 4);
}

TEST_P(ScreenShots, Hints) {
    startWith([](Screen_MiniGameBase& i_Screen, SceneObject& i_Root) {
        i_Screen.m_InfoScreenData = {
            AddInfoPanel(i_Root, "🔑", "Swipe the key while the guard looks away", eHandGesture::Swipe)};
    });
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
    save("move_hint", 1);
    // The finger stays down from here until after the info panel is asked for. The joystick is
    // thus captured while held, moved by 0.08 across and 0.03 in height.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f))));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(ScreenAt(0.58f, 0.33f))));
    save("joystick", 0.3f);
    MenuManager::Instance().GetMenuScreen<Screen_MiniGameBase>()->ShowCurrentInfoScreen();
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    save("info_panel", 0.7f);
}

TEST_P(ScreenShots, SkillInputs) {
    startWith([](Screen_MiniGameBase&, SceneObject& i_Root) {
        AddKettlebellBar(i_Root);
        // The barbell and helmet bars are moved 200 and -190 away from their usual place, so that
        // they do not cover the kettlebell bar.
        RectTransform::Of(AddBarbellBar(i_Root).Object()).SetAnchoredPosition({0, 200});
        RectTransform::Of(AddHelmetBar(i_Root).Object()).SetAnchoredPosition({0, -190});
        AddBaseballArea(i_Root);
        AddGestureArea(i_Root);
        AddGestureModel(i_Root);
    });
    Scene::Find<BaseballAim>()->StartAim();
    // Raised by hand, since no fight is running here to ask for a gesture.
    DrawGestureControllerFight::OnInitNewGesture.Raise(eGestureType::W);
    // A stroke through three points that is never released, so the line is still being drawn when
    // the picture is taken.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.2f, 0.55f))));
    for (Vec2 point : {ScreenAt(0.5f, 0.4f), ScreenAt(0.85f, 0.55f)})
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(point)));
    save("skill_inputs", 0.1f);
}

TEST_P(ScreenShots, Prizes) {
    startWith([](Screen_MiniGameBase&, SceneObject& i_Root) {
        GridLayout& grid = AddGrid(i_Root, "Prizes", At::Centre(0, -20), 2, Vec2(520, 490));
        // One tile per configured day reward, shrunk to 0.66 to fit the grid's cells.
        for (const auto& reward : GameConfig::Instance().Settings.DayRewards.m_DayRewards) {
            PrizeProgression& prize = AddPrize(grid, reward.Name, At::Centre());
            prize.Object().SetLocalScale(Vec3(0.66f));
        }
    });
    int index = 0;
    // The prizes get item types 0, 1, 2 and so on in the order they are found, so eItemType needs
    // a value for every configured reward.
    for (PrizeProgression* prize : Scene::FindAll<PrizeProgression>())
        prize->StartProgression(static_cast<GameConstants::eItemType>(index++), 1, 1);
    save("prizes", 1);
}

} // namespace

} // namespace Cellblock
