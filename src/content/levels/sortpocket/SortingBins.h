#pragma once

#include "minigames/chores/sortpocket/SortPocketBucket.h"

#include <vector>

namespace Cellblock {

/// A bin of each kind, side by side against the front of the desk. From the sorting view they lie almost straight below
/// the camera, so a thing falls into the bin that it is seen over.
std::vector<Ref<SortPocketBucket>> AddSortingBins(SceneObject& i_Parent);

/// An unseen box round the desk and the bins, since a thing that got out could never be sorted.
SceneObject& AddSortingCage(SceneObject& i_Parent);

} // namespace Cellblock
