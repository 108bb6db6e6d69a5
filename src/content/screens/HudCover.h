#pragma once

#include "framework/Game.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Cellblock {

/// Marks a pop-up or a card that covers the HUD while it is up, with the opacity of its dimmer. The HUD's rows, bars
/// and arrows are screens too, some of them after the screen that shows the pop-up, so they fade themselves under it.
class HudCover final : public Component {
public:
    float m_Dim = 0.65f; ///< share of the HUD's light that the pop-up takes away, from 0 to 1

    /// The strongest dim of the covers that are up, or 0.
    static float Dim();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Global<std::vector<const HudCover*>> s_Up;
};

/// On a screen of the HUD: fades it as the covers that are up dim, and lets the presses through to them meanwhile.
class GivesWayToCovers final : public Component {
public:
    Ref<CanvasGroup> m_Group;

protected:
    void OnLateUpdate() override;
};

} // namespace Cellblock
