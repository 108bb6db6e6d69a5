/*
 * Steers the player to the marker that is active, testing the lockers' marker first, so that one
 * wins if both are showing. It ends at once, leaving the finger as it is, when the player cannot
 * be steered or neither marker is active.
 */
#include "minigame/markers/Marker.h"
#include "minigames/stealth/day3walks/Day3GotoCell.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

/// To whichever marker shows: the lockers' first, then the way out.
Routine WinDay3GotoCellAfterGym(Finger& i_Finger) {
    const Day3GotoCell& level = *Scene::Find<Day3GotoCell>();
    if (!SteerablePlayer()) co_return;
    if (level.m_LockerMarker->Object().IsActiveSelf()) {
        co_await WalkToMarker(i_Finger, level.m_LockerMarker);
    } else if (level.m_Marker->Object().IsActiveSelf()) {
        co_await WalkToMarker(i_Finger, level.m_Marker);
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day3GotoCellAfterGym, WinDay3GotoCellAfterGym};

} // namespace Cellblock
