#pragma once

#include "framework/Game.h"

namespace Cellblock {

class DebugVariablesEditorBase;

/// Gives the configuration the templates of its overlays: frame rate, game-loop buttons and notch guide.
void AddDebugTemplates(DebugVariablesEditorBase& io_Debug);

/// The level panel, with the haptics demo in it. Its invisible button is at the left edge, under the top row.
void AddLevelPanel(SceneObject& i_Canvas);

} // namespace Cellblock
