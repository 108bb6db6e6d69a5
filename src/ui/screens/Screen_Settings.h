#pragma once

#include "framework/screens/MenuScreenBase.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class ToggleButton;

/// Switches music, sound effects and vibration.
class Screen_Settings final : public MenuScreenBase {
public:
    std::vector<Ref<ToggleButton>> m_Toggles; ///< in that order; there may be fewer
    Ref<Button> m_CloseButton;

protected:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace Cellblock
