#pragma once

#include "minigame/markers/Marker.h"

namespace Cellblock {

enum class eMarkerLook {
    Green, ///< the way on
    Yellow, ///< something optional
    Exit, ///< the way out of a place, to another
};

/// A glowing ring under a bouncing arrow, which reports the player when he steps into it. Its target is its own centre,
/// facing the yaw; give `m_Target` another point or path to walk him further.
Marker& AddMarker(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw = 0,
                  eMarkerLook i_Look = eMarkerLook::Green, float i_Radius = 0.7f);

/// Chevrons on the floor from that point to the marker, one every 1.6 m; they go with it, as children of its object.
void AddArrowsToMarker(Marker& io_Marker, Vec3 i_From);

/// Makes a marker of that radius take the player as soon as his body touches its ring, where a player who sees his
/// feet on it stops, rather than once his middle crosses it.
void TakeOnTouch(Marker& io_Marker, float i_Radius = 0.7f);
/// The same for every marker of the kit below that object, active or not, each by its own ring. Call it once.
void TakeAllOnTouch(SceneObject& i_Root);

} // namespace Cellblock
