#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/markers/Marker.h"

namespace Cellblock {

/// The developers' way past a level's opening walk: starts the level if it is idle, and puts the player on the marker.
inline void SkipToMarker(MiniGameBase& io_Level, SceneObject& io_Player, const Marker& i_Marker) {
    if (io_Level.State() == MiniGameBase::eState::Idle) io_Level.SetState(MiniGameBase::eState::Playing);
    io_Player.SetPosition(i_Marker.Object().Position());
}

} // namespace Cellblock
