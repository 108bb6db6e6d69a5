#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ArcadeMachineHitEffect;
class ArcadeMachineMainScreen;

/// The cabinet's screen with its panels, facing -z.
struct ArcadeDisplay {
    static constexpr Vec2 k_Size{0.94f, 1.02f}; ///< metres

    ArcadeMachineMainScreen& Screen;
    ArcadeMachineHitEffect& HitEffect;
};

ArcadeDisplay AddArcadeDisplay(SceneObject& i_Cabinet, Vec3 i_Centre, const SceneObject& i_Stage);

} // namespace Cellblock
