#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterController;

/// The player's morning: noticing the note, picking it up on "TakeObject" and reading it; sneaking while "StealKeys",
/// reaching for a belt on layer 1, looking about on "StealKeysLooking" and unlocking the door on "StealKeysOpenDoor".
void AddDay5PlayerClips(CharacterController& io_Player);

/// A guard's glare at whoever he has caught in his view, while "Attention".
void AddStareClip(CharacterController& io_Guard);

} // namespace Cellblock
