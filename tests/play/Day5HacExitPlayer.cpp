/*
 * Steers to the exit marker while it is active; otherwise it lifts a finger that is still down and
 * waits one frame, so that even then a frame passes before it ends.
 */
#include "minigame/markers/Marker.h"
#include "minigames/stealth/hackpc/Day05HackExit.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

/// Walks along the corridor to the outer door.
Routine WinDay5HacExit(Finger& i_Finger) {
    const Day05HackExit& level = *Scene::Find<Day05HackExit>();
    if (level.m_Exit.Marker->Object().IsActiveSelf()) co_return co_await WalkToMarker(i_Finger, level.m_Exit.Marker);
    if (i_Finger.IsDown()) co_await i_Finger.Release();
    co_await NextFrame{};
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day5HacExit, WinDay5HacExit};

} // namespace Cellblock
