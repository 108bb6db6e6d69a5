#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Graphic;
class SceneObject;

/// The topmost graphic that takes presses at this screen point, or null.
Graphic* GraphicAt(Vec2 i_ScreenPoint);

/// The object whose pointer handlers would hear a press at this screen point; null where there is nothing, or where a
/// graphic with no handler is in the way.
SceneObject* PressTargetAt(Vec2 i_ScreenPoint);

/// Called from OnPointerDown by a widget that steps aside: once its handlers have returned, the same press lands anew
/// on whatever is then topmost.
void PassPressOn();

} // namespace Engine
