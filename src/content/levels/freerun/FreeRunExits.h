#pragma once

#include "hub/freerun/MarkerFreeRunV2Exit.h"

#include <vector>

namespace Cellblock {

/// An exit of the free run: its marker, and beside it the exit's own object, which the marker must not hold. The
/// player is walked along the path before the exit acts.
MarkerFreeRunV2Exit& AddFreeRunExit(SceneObject& i_Parent, const std::string& i_Name, Vec3 i_Position, float i_Yaw,
                                    const std::vector<Vec3>& i_Path, MarkerFreeRunV2Exit::eType i_Type);
/// The same for the plain walk that follows the last day: to its other stage, or with `i_IsToRoom` to the cell.
MarkerFreeRunExit& AddPlainFreeRunExit(SceneObject& i_Parent, const std::string& i_Name, Vec3 i_Position, float i_Yaw,
                                       const std::vector<Vec3>& i_Path, FreeRun::eFreeRunStage i_Stage,
                                       bool i_IsToRoom = false);

} // namespace Cellblock
