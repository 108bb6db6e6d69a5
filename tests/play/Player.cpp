/*
 * Plays the game by touch until a condition holds, or fails on a reported error, an unexpected
 * loss or a timeout. Each pass of the loop picks the script that suits the screen, swaps or
 * restarts the running routine and steps the game once. Reaching, ending, winning and retrying a
 * level are this same loop with different conditions, while `TriesToLose` and `m_MayRetry` decide
 * whether a loss is trouble.
 */
#include "play/Player.h"

#include "engine/ui/Button.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/MiniGameBase.h"
#include "play/FlowScreens.h"
#include "ui/screens/Screen_Settings.h"

namespace Cellblock {
namespace {

bool isIn(eGameState i_State) {
    return GameManager::Instance().GameState == i_State;
}
bool hasWon() {
    return isIn(eGameState::Finished);
}
bool hasLost() {
    return isIn(eGameState::GameOver);
}
GameConstants::eMiniGameType currentKind() {
    return GameConfig::Instance().Levels.GetCurentMiniGame().GameType;
}

Routine lift(Finger& i_Finger) {
    return i_Finger.Release();
}

// A `LevelScript` is a plain function pointer that takes only the finger, so the choice about
// videos has to be a template argument.
template <eVideos Videos>
Routine passFlowScreen(Finger& i_Finger) {
    return PassFlowScreen(i_Finger, Videos);
}

/// The button that puts away a popup, if one is up.
SceneObject* popupDismissal() {
    if (SceneObject* later = Scene::FindByName("RateUsLater")) return later;
    const auto* settings = Scene::Find<Screen_Settings>();
    return settings ? &settings->m_CloseButton->Object() : nullptr;
}

Routine dismissPopup(Finger& i_Finger) {
    return i_Finger.Tap(popupDismissal());
}

} // namespace

int CurrentLevel() {
    return StorageManager::Instance().CurrentLevel();
}
std::string DescribeCurrentLevel() {
    return fmt::format("level {} ({})", CurrentLevel(), EnumName(currentKind()));
}

// The first match wins: the level's own player gets a turn only when no ad, popup or flow screen
// is up and the level is still undecided.
LevelScript Player::chooseScript() const {
    if (Visible("CloseAd")) return &lift; // sits through it
    if (popupDismissal()) return &dismissPopup;
    if (IsFlowScreenOpen()) return WatchesVideos ? &passFlowScreen<eVideos::Watch> : &passFlowScreen<eVideos::Decline>;
    const MiniGameBase* level = GameHarness::CurrentMiniGame();
    if (!level || hasWon() || hasLost() || !GameHarness::IsScreenClear()) return &lift;
    const LevelPlayer& row = LevelPlayerOf(level->MiniGameType());
    return TriesToLose && row.Lose ? row.Lose : row.Win;
}

testing::AssertionResult Player::PlayUntil(const std::function<bool()>& i_Condition, float i_Timeout) {
    Finger& finger = m_Game.Touch();
    LevelScript script = nullptr;
    RoutineHandle running;
    std::string trouble;
    for (const float end = Time::RealNow() + i_Timeout; trouble.empty() && !i_Condition();) {
        // Each script finds the finger lifted when its turn begins.
        const LevelScript wanted = chooseScript();
        if (wanted != script) {
            running.Stop();
            // If the old script was cut off in mid-press, `lift` takes a turn first. As it differs
            // from the wanted script, a later pass switches again, once the finger is up.
            script = finger.IsDown() ? &lift : wanted;
        }
        // A script does one thing and returns, so it is started anew whenever its last turn has
        // ended.
        if (!running.IsRunning()) running = finger.StartRoutine(script(finger));
        m_Game.Step();

        if (const std::vector<std::string> errors = Errors::Take(); !errors.empty()) trouble = errors.front();
        // The condition is asked again because this very step may have met it: for `EndLevel` a
        // loss is a proper end.
        if (hasLost() && !TriesToLose && !m_MayRetry && !i_Condition()) trouble = "it was lost";
        if (Time::RealNow() > end) trouble = fmt::format("no end after {} s", i_Timeout);
    }
    running.Stop();
    return trouble.empty() ? testing::AssertionSuccess() : failure(trouble);
}

testing::AssertionResult Player::failure(const std::string& i_Why) const {
    const std::string picture = Harness::SavePicture(fmt::format("stalled-level-{:02}", CurrentLevel()));
    return testing::AssertionFailure() << fmt::format("{}, seed {}: {}; the finger was {}; see {}",
                                                      DescribeCurrentLevel(), m_Game.Options().Seed, i_Why,
                                                      m_Game.Touch().Doing(), picture);
}

testing::AssertionResult Player::ReachLevel() {
    return PlayUntil([] {
        const MiniGameBase* level = GameHarness::CurrentMiniGame();
        return level && level->MiniGameType() == currentKind() && !hasWon() && !hasLost() &&
               GameHarness::IsScreenClear();
    });
}

testing::AssertionResult Player::EndLevel() {
    // The number is captured when the call is made. A change of it counts as an end too, so the
    // end is noticed even if the game state has moved on.
    return PlayUntil([level = CurrentLevel()] { return hasWon() || hasLost() || CurrentLevel() != level; });
}

testing::AssertionResult Player::WinLevel() {
    return PlayUntil([level = CurrentLevel()] { return CurrentLevel() > level; });
}

testing::AssertionResult Player::LoseAndRetry() {
    TriesToLose = true;
    testing::AssertionResult result = EndLevel();
    if (result && !hasLost()) result = failure("it was won by a player who tried to lose");
    // `TriesToLose` must still be set here: the game stays lost until the retry, which `PlayUntil`
    // would otherwise report as trouble.
    if (result) result = ReachLevel();
    TriesToLose = false;
    return result;
}

testing::AssertionResult Player::TakeOverAndWin() {
    // Taken before anything is played: if `EndLevel` already leaves level 7 for 8, the last wait
    // compares 8 with 7 and succeeds at once.
    const int level = CurrentLevel();
    m_MayRetry = true;
    testing::AssertionResult result = EndLevel();
    if (result && hasLost()) result = ReachLevel();
    // Only the first loss is forgiven, as the level may have been taken over in a hopeless state.
    m_MayRetry = false;
    return result ? PlayUntil([level] { return CurrentLevel() > level; }) : result;
}

} // namespace Cellblock
