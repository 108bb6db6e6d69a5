#pragma once

#include "framework/Game.h"

namespace Cellblock {

class PlayerMoveController;

/// The steps of moving the player elsewhere behind the screen's fade. Without a fade, covering never calls back.
namespace Teleport {

void Cover(float i_Seconds, Action i_OnCovered = {});
/// Puts the player, and the camera rig, at that object.
void Place(PlayerMoveController& i_Player, const SceneObject& i_Place);
void Uncover();

} // namespace Teleport

} // namespace Cellblock
