#pragma once

#include "framework/Game.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Cellblock {

/// The yard in which the arcade game is fought. It is built at full size, far out of sight, and filmed.
SceneObject& AddArcadeStage(SceneObject& i_Cabinet);
/// Films the stage into the texture for as long as the parent is active.
void AddArcadeStageCamera(SceneObject& i_Parent, const SceneObject& i_Stage, std::shared_ptr<Texture> i_Picture);

} // namespace Cellblock
