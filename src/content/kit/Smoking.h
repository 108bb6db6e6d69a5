#pragma once

#include "content/kit/FigureClip.h"
#include "minigames/chores/smoking/Cigarette.h"

namespace Cellblock {

/// Fits the skin's cigarette anchors: its filter is at the origin, and it points along +z.
Template<Cigarette> CigaretteTemplate();

/// For the upper body, with the cigarette in the right hand. Their events hand it from fingers to lips and back.
namespace SmokingClips {

/// Once: to the lips ("CigaretteMouth"), and a light behind cupped hands ("CigaretteSmoke"). It ends as Puff begins.
ClipPtr LightUp();
/// A loop: a long drag ("CigaretteMouth"), then the cigarette held aside ("CigaretteHand") for a happy breath out.
ClipPtr Puff();
/// A loop: the cigarette low against the belly, whistling, with a glance over each shoulder.
ClipPtr ActInnocent();

} // namespace SmokingClips

} // namespace Cellblock
