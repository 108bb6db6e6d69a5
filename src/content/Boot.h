#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Loads the configuration, adds the templates, lets the caller amend it, and checks it. Call it before the boot
/// scene is built. A bad configuration throws a `LaunchError` that names the file and the field.
void LoadConfiguration(const Action& i_Amend = {});

/// The game's one scene: the managers, the cameras, the mini-game's host, the HUD and every screen.
void BuildBootScene(SceneObject& i_Root);

} // namespace Cellblock
