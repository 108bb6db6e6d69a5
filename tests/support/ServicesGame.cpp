/*
 * Runs a game of ten empty missions under remote settings that the test chooses. The constructor
 * only stores them, so a test can still prepare things before Start launches and waits for play.
 */
#include "support/ServicesGame.h"

#include "framework/core/GameManager.h"

namespace Cellblock {

ServicesGame::ServicesGame(const std::map<std::string, int>& i_RemoteSettings, HarnessOptions i_Options)
    : GameHarness(std::move(i_Options)) {
    constexpr eMiniGameType k_Mission = eMiniGameType::GymNext;
    SetDays({std::vector(10, k_Mission)}).SetTemplate(k_Mission, EmptyLevel(k_Mission));
    Preferences::SetString("FlushDeviceConfig", "1"); // or the launch would wipe them
    for (const auto& [key, value] : i_RemoteSettings) Preferences::SetInt(key, value);
}

void ServicesGame::Start(int i_Level) {
    StartAtLevel(i_Level).Launch();
    Run(1.5f);
    ASSERT_TRUE(WaitForMiniGame(eMiniGameType::GymNext));
    ASSERT_EQ(GameManager::Instance().GameState, eGameState::Playing);
}

void ServicesGame::Drum(const std::string& i_ObjectName, int i_Taps, float i_Pause) {
    const std::optional<Vec2> point = TapPointOf(i_ObjectName);
    // Looked up once, so the taps do not follow a widget that moves.
    ASSERT_TRUE(point) << i_ObjectName << " cannot be tapped";
    for (int i = 0; i < i_Taps; ++i) {
        if (i_Pause > 0) Run(i_Pause);
        // Down and up get a frame each, so three taps without a pause take six frames.
        for (const ePointerPhase phase : {ePointerPhase::Down, ePointerPhase::Up}) {
            Input::FeedPointer(0, phase, *point);
            Step();
        }
    }
}

} // namespace Cellblock
