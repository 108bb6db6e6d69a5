#pragma once

#include "framework/Game.h"

namespace Cellblock {

class HackPC;
class HackPCTimer;

/// The PC's screen and what plays on it: the clock and the six puzzles, in their order, under the screen's node. The
/// node stands on the screen's middle, facing as the screen does; its content lies in front of it, towards -z.
void BuildHackPCDesktop(SceneObject& i_Screen, HackPC& io_HackPC);

} // namespace Cellblock
