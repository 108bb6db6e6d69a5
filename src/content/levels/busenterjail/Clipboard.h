#pragma once

#include "framework/Game.h"

namespace Cellblock {

class TabletPaper;

/// The name tablet: a clipboard in a guard's hands, which comes up into the lower half of the view from that eye.
TabletPaper& AddClipboard(SceneObject& i_Parent, const Pose& i_Eye, int i_RowCount);

} // namespace Cellblock
