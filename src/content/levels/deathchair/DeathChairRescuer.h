#pragma once

namespace Cellblock {

class DeathChair;

/// The player, who does by hand what the taps do: punches the box, snips the cables, hammers the locks and tugs at
/// the helmet, running from one to the next as the camera moves.
void AddRescuer(DeathChair& io_Level);

} // namespace Cellblock
