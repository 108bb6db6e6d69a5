#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Fades, or shuts off from the pointer, its object and all below it.
class CanvasGroup final : public Component {
public:
    /// Multiplies the alpha of every graphic below, nested groups too.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float i_Alpha) { m_Alpha = i_Alpha; }
    /// When off, presses pass through to whatever lies behind. Alpha has no say in this.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool i_Blocks) { m_BlocksRaycasts = i_Blocks; }
    /// When off, buttons below still take presses but do not click.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool i_Interactable) { m_Interactable = i_Interactable; }

private:
    float m_Alpha = 1;
    bool m_BlocksRaycasts = true;
    bool m_Interactable = true;
};

} // namespace Engine
