#pragma once

#include "ui/screens/MenuObject.h"

namespace Cellblock {

// How a widget comes and goes. Each plays when the widget is activated, and in reverse when its screen closes.

/// Springs up from nothing.
MenuObject& AddPopIn(SceneObject& i_Widget, float i_Delay = 0);
/// Fades in, with everything below it.
MenuObject& AddFadeIn(SceneObject& i_Widget, float i_Delay = 0);
/// Slides in from that far away. Place the widget first.
MenuObject& AddSlideIn(SceneObject& i_Widget, Vec2 i_FromOffset, float i_Delay = 0);

} // namespace Cellblock
