#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Destroys its object's children at every game reset, even while it is disabled.
class ClearInRestart final : public Component {
protected:
    void OnStart() override;

private:
    void gameResetCallback();
};

} // namespace Cellblock
