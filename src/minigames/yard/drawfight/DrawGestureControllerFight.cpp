/*
 * Swaps the requested gesture for a new one and announces it.
 */
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"

#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DrawFightData.h"

namespace Cellblock {

void DrawGestureControllerFight::InitNewGesture() {
    // Stored before the event is raised, so a listener calling GetGestures already gets the new
    // one.
    m_CurrentGesture = GameConfig::Instance().MiniGames.DrawFight.GetNewRandomGesture(m_CurrentGesture);
    OnInitNewGesture.Raise(m_CurrentGesture);
}

} // namespace Cellblock
