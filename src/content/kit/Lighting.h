#pragma once

#include "framework/Game.h"

namespace Engine {
class Light;
}

namespace Cellblock {

enum class eTimeOfDay { Day, Dusk, Night };

/// A child that lights the whole scene while it is active; the one activated last holds. A scene with none is in
/// daylight. The sun stands behind the right shoulder of a camera with the given yaw.
SceneObject& AddSky(SceneObject& i_Parent, eTimeOfDay i_Time, float i_CameraYaw = 0);
/// A pool of light, with nothing to see at its source. One lamp in view is cheap, and more than four are not drawn.
Light& AddLamp(SceneObject& i_Parent, Vec3 i_Position, float i_Range = 5, Color i_Color = Color::Hex(0xffc880));

} // namespace Cellblock
