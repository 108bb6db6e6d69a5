#pragma once

#include "engine/animation/AnimationClip.h"

namespace Cellblock {

class CharacterController;

/// The line carries its trays in both hands, and a prisoner served wrong throws his down and screams ("Scream").
void AddQueueActing(CharacterController& io_Prisoner);

/// Big Tony at his table: seated, his head in his hands on "HeadPain", and asleep face down on "Fall".
void AddTonysActing(CharacterController& io_Tony);

} // namespace Cellblock
