#include "minigame/markers/Marker.h"
#include "minigames/chores/gotoclean/Day04_01_GotoClean.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

/// To the guard, and once he has handed over the bucket, to the side door.
Routine WinDay4GotoClean(Finger& i_Finger) {
    using enum Day04_01_GotoClean::eStateProgression;
    const Day04_01_GotoClean& level = *Scene::Find<Day04_01_GotoClean>();
    if (level.StateProgression() == WalkToGuard) {
        co_await WalkToMarker(i_Finger, level.m_GuardMarker);
    } else if (level.StateProgression() == WalkToExit && SteerablePlayer()) {
        co_await WalkToMarker(i_Finger, level.m_ExitMarker);
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day4GotoClean, WinDay4GotoClean};

} // namespace Cellblock
