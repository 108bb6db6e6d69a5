#pragma once

#include "framework/Game.h"

namespace Cellblock {

class SplashScreenManager;

/// The title behind bars that covers the launch until the first level is there.
SplashScreenManager& AddSplash(SceneObject& i_Root);

} // namespace Cellblock
