#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CleanTheFloorV2;
class MarkerDay6;
class UniversalMainCameraController;

void BuildCleanTheFloor(SceneObject& i_Root);

/// The floor cleaning offered on a marker of a world: the marker at `i_Marker`, the rooms that a paid-for run is
/// played in, built out of sight at `i_Away`, and the way back to `i_WayBack`, where the world's cameras take over.
struct CleanTheFloorMarker {
    MarkerDay6& Marker;
    CleanTheFloorV2& Part;
    SceneObject& Surroundings; ///< hidden but for a run
};
CleanTheFloorMarker AddCleanTheFloorMarker(SceneObject& i_World, Vec3 i_Marker, Vec3 i_Away, Vec3 i_WayBack,
                                           UniversalMainCameraController& i_Zones);

} // namespace Cellblock
