#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Game.h"

namespace Cellblock {

/// Switches a canvas's sorting override as it is enabled and disabled.
class SetCanvasOverrideSorting final : public Component {
public:
    struct EventData {
        bool IsWork = false;
        bool IsOverride = false;
    };

    EventData m_OnEnable, m_OnDisable;
    Ref<Canvas> m_Canvas;

protected:
    void OnEnable() override { apply(m_OnEnable); }
    void OnDisable() override { apply(m_OnDisable); }

private:
    void apply(EventData i_Data) const {
        if (i_Data.IsWork && m_Canvas) m_Canvas->SetOverrideSorting(i_Data.IsOverride);
    }
};

} // namespace Cellblock
