#pragma once

#include "support/Finger.h"

namespace Cellblock {

/// Plays a free-run level as a stranger follows its arrows: to the mission's green marker if it is in this stage, else
/// home by the exit that ends the level, else through the gate to the other stage. It plays a chat that comes up, and
/// hands over to the player of a game that the level has loaded. A game played in place wraps it in a script of its
/// own, which plays the part while it runs and calls this one otherwise.
Engine::Routine WinFreeRun(Engine::Finger& i_Finger);
/// The same, losing the chat or the loaded game.
Engine::Routine LoseFreeRun(Engine::Finger& i_Finger);

/// Whether the player has been drawn off his mission's way: into a smoke or an exercise that he stepped on, or into
/// the jail's gym.
bool IsSideTracked();
/// Gets him back on it: smokes unseen to the end, declines or finishes the exercise, and changes and walks out.
Engine::Routine PlaySideTrack(Engine::Finger& i_Finger);

} // namespace Cellblock
