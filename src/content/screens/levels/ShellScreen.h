#pragma once

#include "framework/Game.h"

namespace Cellblock {

class RoundProgressionIcon;

/// The shell game's screen, which the game opens at the table.
void BuildShellScreen(SceneObject& i_Object);

/// One round's icon: a grey ring, a green tick or a red cross, which pops when it changes.
void BuildRoundIcon(SceneObject& i_Icon, RoundProgressionIcon& io_Icon);

} // namespace Cellblock
