#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The canvas "Screens", with every screen of the game, and the fade over them.
void AddScreens(SceneObject& i_Root);

/// Adds one screen to that canvas: an object that fills it, which the function gives its screen class and widgets.
SceneObject& AddScreen(SceneObject& i_Screens, std::string i_Name, const BuildFunction& i_Build);

} // namespace Cellblock
