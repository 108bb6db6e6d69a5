#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ZoneInput;

/// Works the helmet loose: each tap inside the bar's zone shrinks it, and one outside blocks the bar for a moment.
class DeathChairRemoveHelmetInput final : public Component {
public:
    enum class eState { WaitInput, WaitWrong, Completed };

    /// Whether the tap was good, and whether it was the last.
    static inline Global<Event<bool, bool>> OnDown;

    Ref<ZoneInput> m_ZoneInput;

protected:
    void OnEnable() override;

private:
    void tapDownCallback();
    Routine resume();

    std::size_t m_InputIndex = 0;
    eState m_State = eState::WaitInput;
};

} // namespace Cellblock
