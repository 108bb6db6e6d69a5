#pragma once

namespace Cellblock {

struct PlayerVariablesEditorBase {};

/// The Player section, which has no settings.
struct PlayerVariablesEditor : PlayerVariablesEditorBase {};

} // namespace Cellblock
