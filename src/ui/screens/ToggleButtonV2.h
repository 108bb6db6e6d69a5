#pragma once

#include "framework/widgets/ImageToggle.h"
#include "framework/widgets/ToggleButton.h"

namespace Cellblock {

/// A sliding switch whose track changes too.
class ToggleButtonV2 final : public ToggleButton {
public:
    Ref<ImageToggle> m_BackgraundToggleImage;

    void SetState(bool i_SetTrue, bool i_Animate) override {
        ToggleButton::SetState(i_SetTrue, i_Animate);
        m_BackgraundToggleImage->Set(i_SetTrue);
    }
};

} // namespace Cellblock
