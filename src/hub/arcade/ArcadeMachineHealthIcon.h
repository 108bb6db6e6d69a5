/*
 * Shows a heart as full or spent by swapping sprites, and reads the state back from the sprite,
 * with no flag of its own. Without a renderer that already has a sprite, and both icons, setting
 * does nothing and the state reads as false.
 */
#pragma once

#include "engine/ui/SpriteRenderer.h"
#include "framework/Game.h"

namespace Cellblock {

/// One heart on the arcade cabinet's display.
class ArcadeMachineHealthIcon final : public Component {
public:
    Ref<SpriteRenderer> m_SpriteRenderer;
    Sprite m_ActiveIcon;
    Sprite m_NotActiveIcon;

    bool IsActiveHealth() const { return areRefsSet() && m_SpriteRenderer->Sprite() == m_ActiveIcon; }
    void SetIsActiveHealth(bool i_IsActive) {
        if (areRefsSet()) m_SpriteRenderer->SetSprite(i_IsActive ? m_ActiveIcon : m_NotActiveIcon);
    }

private:
    bool areRefsSet() const {
        return m_SpriteRenderer && m_SpriteRenderer->Sprite() && m_ActiveIcon && m_NotActiveIcon;
    }
};

} // namespace Cellblock
