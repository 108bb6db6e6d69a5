#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ProgressBar;

/// A bar that fills as the player of `DangerousSmoking` smokes.
class SmokeProgress final : public Component {
public:
    Ref<ProgressBar> m_ProgressBar;

protected:
    void OnEnable() override;
};

} // namespace Cellblock
