/*
 * Steers to the active marker, but only during the GotoMarker step and while the player can be
 * steered; otherwise it ends without using the finger. The lockers' marker is tested first, so the
 * door's is used only once that one is inactive.
 */
#include "minigame/markers/Marker.h"
#include "minigames/yard/exittoyard/Day3GotoYard.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

/// To whichever marker shows: the lockers' first, then the door's.
Routine WinExitToYardDay3(Finger& i_Finger) {
    const Day3GotoYard& level = *Scene::Find<Day3GotoYard>();
    if (level.StateProgression() != Day3GotoYard::eStateProgression::GotoMarker || !SteerablePlayer()) co_return;
    if (level.m_LockerMarker->Object().IsActiveSelf()) {
        co_await WalkToMarker(i_Finger, level.m_LockerMarker);
    } else if (level.m_Marker->Object().IsActiveSelf()) {
        co_await WalkToMarker(i_Finger, level.m_Marker);
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::ExitToYardDay3, WinExitToYardDay3};

} // namespace Cellblock
