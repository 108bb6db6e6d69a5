#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The arcade cabinet in the cell.
class ArcadeMachineRoot final : public Component {
public:
    /// The player has left the cabinet.
    Event<> OnExit;

    void ShowMenu() {}
};

} // namespace Cellblock
