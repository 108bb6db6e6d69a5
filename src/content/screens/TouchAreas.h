#pragma once

#include "ui/input/ButtonGestureInput.h"
#include "ui/input/ButtonJoystickBaseball.h"
#include "ui/input/ButtonJoystickInput.h"
#include "ui/input/ButtonJoystickSwipe.h"

namespace Cellblock {

// Each area fills its parent and reports on the bus of `ButtonJoystickBase`. Only the topmost one gets a press, and a
// later sibling is on top: add the areas before the buttons.

/// The movement stick, which appears under the finger.
ButtonJoystickInput& AddJoystick(SceneObject& i_Parent);
/// For taps, holds and drags.
ButtonJoystickSimple& AddTouchArea(SceneObject& i_Parent);
/// A touch area that also reports swipes to the left and right.
ButtonJoystickSwipe& AddSwipeArea(SceneObject& i_Parent);
/// A touch area with a reticle, which is its `m_BaseballAim`.
ButtonJoystickBaseball& AddBaseballArea(SceneObject& i_Parent);
/// Draws and recognises strokes.
ButtonGestureInput& AddGestureArea(SceneObject& i_Parent);
/// A card that shows the gesture which the fight asks for. It takes no presses.
SceneObject& AddGestureModel(SceneObject& i_Parent);

} // namespace Cellblock
