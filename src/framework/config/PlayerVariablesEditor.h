#pragma once

namespace Cellblock {

/// The Player section, which has no settings.
struct PlayerVariablesEditor {};

} // namespace Cellblock
