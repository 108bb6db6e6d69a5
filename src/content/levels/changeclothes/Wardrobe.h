#pragma once

#include "minigames/chores/changeclothes/ChangeUpCloth.h"

namespace Cellblock {

/// Dresses the prisoner in street clothes that come off a piece at a time. Their loose twins wait, below the parent, at
/// the washing place.
std::vector<ChangeUpCloth::ClothData> AddStreetClothes(SceneObject& i_Parent, CharacterChangeUpCloth& io_Prisoner);
/// The jail's suit, which floats wherever it is left.
JailDress& AddJailDress(SceneObject& i_Parent, Vec3 i_Position);

} // namespace Cellblock
