#pragma once

#include "minigames/chores/cleanthewindow/CharacterPhoneCallController.h"

namespace Cellblock {

class CharacterPlayerRun;

/// Gives the player a phone in his pocket and the states to use it: while the bool "Phone" holds he takes it out
/// (it shows in his right hand at "EquipPhone"), talks, and then puts it back.
CharacterPhoneCallController& AddPhoning(CharacterPlayerRun& io_Player);

} // namespace Cellblock
