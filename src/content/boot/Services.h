#pragma once

#include "framework/Game.h"

namespace Cellblock {

class Managers;

/// Loads and checks the outside services' settings, and gives the configuration its debug templates.
void LoadServiceSettings();

/// Ads, analytics, remote settings, rate-us and the developer tools.
void AddServices(SceneObject& i_Root, Managers& io_Managers);

} // namespace Cellblock
