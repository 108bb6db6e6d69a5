#include "minigame/markers/Marker.h"
#include "minigames/stealth/day3walks/Day3GotoStealthMaster.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

/// Watches the boss go, then walks to the marker that shows by the corner.
Routine WinDay3GotoStealthMaster(Finger& i_Finger) {
    const Day3GotoStealthMaster& level = *Scene::Find<Day3GotoStealthMaster>();
    if (level.StateProgression() != Day3GotoStealthMaster::eStateProgression::MoveToMarker || !SteerablePlayer())
        co_return co_await i_Finger.Release();
    co_await WalkToMarker(i_Finger, level.m_PlayerData.Marker);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day3GotoStealthMaster, WinDay3GotoStealthMaster};

} // namespace Cellblock
