#pragma once

#include "ui/screens/MenuObject.h"

namespace Engine {
class ClipPtr;
} // namespace Engine

namespace Cellblock {

// How a widget comes and goes. Each plays when the widget is activated, and in reverse when its screen closes.

/// Springs up from nothing.
MenuObject& AddPopIn(SceneObject& i_Widget, float i_Delay = 0);
/// Fades in, with everything below it.
MenuObject& AddFadeIn(SceneObject& i_Widget, float i_Delay = 0);
/// Slides in from that far away. Place the widget first.
MenuObject& AddSlideIn(SceneObject& i_Widget, Vec2 i_FromOffset, float i_Delay = 0);

// Idle motion, for as long as the widget is active. It needs an object that no transition moves in the same way.

/// Turns clockwise, once in that many seconds.
void AddSpin(SceneObject& i_Widget, float i_Seconds);
/// Swells by that fraction and shrinks back.
void AddPulse(SceneObject& i_Widget, float i_Amount = 0.05f);
/// Rocks by that many degrees each way.
void AddWobble(SceneObject& i_Widget, float i_Degrees = 4);
/// Plays the clip from its start whenever the widget is activated.
void AddClip(SceneObject& i_Widget, ClipPtr i_Clip);

} // namespace Cellblock
