/*
 * Puts single-purpose buttons on a trial screen in a running game, taps them by name and checks
 * the managers whose state they change. The screen is registered before StartLevel, so its buttons
 * exist once the level is running.
 */
#include "content/kit/Widgets.h"
#include "framework/core/GameManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "support/RewardGame.h"
#include "ui/screens/ButtonSwitchBase.h"

namespace Cellblock {

namespace {

TEST(ScreenButtons, RestartCountsAFailureAndNextLevelMovesOn) {
    RewardGame game;
    game.AddScreen("Trial", [](SceneObject& i_Screen) {
        // With m_SetLevelFail on, a restart also counts as a failed attempt, which the test reads
        // from StorageManager.
        AddButton(i_Screen, "Restart", "", At::Centre(0, 200)).Object().Add<ButtonRestart>().m_SetLevelFail = true;
        AddButton(i_Screen, "Next", "", At::Centre()).Object().Add<ButtonNextLevel>();
    });
    game.StartLevel(2);
    game.Tap("Restart");
    // Gives the restart time to finish, so that the checks see level 2 being played again and the
    // next tap meets a running level.
    game.Run(2);
    EXPECT_EQ(StorageManager::Instance().GameOverSessionAttempts(), 1);
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Playing);
    EXPECT_EQ(RewardGame::Level(), 2);
    game.Tap("Next");
    EXPECT_EQ(RewardGame::Level(), 3);
}

TEST(ScreenButtons, SwitchesFlipTheirSettingAndShowIt) {
    RewardGame game;
    game.AddScreen("Trial", [](SceneObject& i_Screen) {
        auto& music = AddButton(i_Screen, "Tune", "", At::Centre(0, 300)).Object().Add<ButtonMusic>();
        music.NormalImage = Sprite::Named("🔊");
        music.MuteImage = Sprite::Named("🔇");
        auto& buzz = AddButton(i_Screen, "Buzz", "", At::Centre()).Object().Add<ButtonToggleVibration>();
        // These two children stand for the two states, and one of them is visible at a time.
        buzz.On = i_Screen.AddChild("Buzzing");
        buzz.Off = i_Screen.AddChild("Still");
    });
    game.StartLevel(2);
    // Each round checks first and taps afterwards. The first therefore sees the settings as they
    // start, the second after one flip and the third after two, which must match the start.
    for (const bool isOn : {true, false, true}) {
        EXPECT_EQ(SoundManager::Instance().IsMusicMuted(), !isOn);
        EXPECT_EQ(Scene::Find<ButtonMusic>()->Image->Sprite().Name(), isOn ? "🔊" : "🔇");
        EXPECT_EQ(StorageManager::Instance().IsVibrationOn(), isOn);
        EXPECT_EQ(Visible("Buzzing"), isOn);
        EXPECT_EQ(Visible("Still"), !isOn);
        game.Tap("Tune");
        game.Tap("Buzz");
    }
}

} // namespace

} // namespace Cellblock
