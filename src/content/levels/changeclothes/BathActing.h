#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterChangeUpCloth;

// The comedy of the bath. The rules know nothing of it: it only follows their events.

/// Gives the prisoner his bath layer, the mud that washes off him, and what he says.
void AddPrisonerActing(CharacterChangeUpCloth& io_Prisoner);
/// The clerk, a guard who enjoys his work and an old hand in the tub.
void AddOnlookers(SceneObject& i_Parent);

} // namespace Cellblock
