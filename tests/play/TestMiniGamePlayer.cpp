/*
 * Plays the test level one step per call, chosen afresh from the level's state. Winning and losing
 * share every step and differ only in the answer tapped.
 */
#include "minigame/markers/Marker.h"
#include "minigames/testminigame/TestMiniGame.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

/// Does the one thing that the level's present step asks for.
Routine play(Finger& i_Finger, const char* i_Answer) {
    using enum TestMiniGame::eStateProgression;
    // The level must already be in the scene, as the result of the search is dereferenced at once.
    const TestMiniGame& level = *Scene::Find<TestMiniGame>();
    switch (level.StateProgression()) {
    case WaitStartHint:
        // While the hint cannot be tapped yet, the call ends without touching anything.
        if (CanTap("StartHint")) co_await i_Finger.Tap("StartHint");
        break;
    case GotoMarker: co_await SteerTo(i_Finger, level.m_Marker->Object().Position()); break;
    case MiniGameTutorial: co_await i_Finger.Tap("GotIt"); break;
    case MiniGame: co_await i_Finger.Tap(i_Answer); break;
    default: break;
    }
}

} // namespace

Routine WinTestMiniGame(Finger& i_Finger) {
    return play(i_Finger, "Salute");
}

Routine LoseTestMiniGame(Finger& i_Finger) {
    return play(i_Finger, "Mock");
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::TestMiniGame, WinTestMiniGame, LoseTestMiniGame};

} // namespace Cellblock
