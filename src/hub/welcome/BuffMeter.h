#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ProgressBar;

/// Shows on a bar how muscular the gym has made the player.
class BuffMeter final : public Component {
public:
    Ref<ProgressBar> m_ProgressBar;

protected:
    void OnEnable() override;

private:
    void show(bool i_IsAnimated);
};

} // namespace Cellblock
