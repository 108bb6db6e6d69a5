#pragma once

#include "content/kit/FigureClip.h"

namespace Cellblock {

/// Changes each pose of a walk, to carry something or to sneak. It should leave the feet alone.
using GaitStyle = std::function<FigurePose(const FigurePose& i_Pose, float i_Phase)>;

/// Clips for AnimatorLayer::Gait, from a stroll through a walk (index 1) to a run.
std::vector<ClipPtr> MakeWalkClips(const GaitStyle& i_Style = {});
/// The same from a jog to a run (index 1).
std::vector<ClipPtr> MakeRunClips(const GaitStyle& i_Style = {});

} // namespace Cellblock
