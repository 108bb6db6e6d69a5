#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// How a lost side game is announced.
struct SideFailData {
    float TimeFailUi = 0; ///< seconds for which the text stays
    std::string FailText;
    float DelayToExit = 0.8f; ///< seconds

    /// Shows the text, and calls the owner's function when it is time to leave.
    void Announce(Component& i_Owner, Action i_Exit) const;
};

} // namespace Cellblock
