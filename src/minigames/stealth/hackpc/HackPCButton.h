#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
class Label;
} // namespace Engine

namespace Cellblock {

/// A button drawn on the PC's screen, pressed by a tap whose ray meets its collider before any other.
class HackPCButton final : public Component {
public:
    static constexpr std::string_view k_Click = "Click"; ///< the animator's trigger

    Event<HackPCButton&> OnTap;

    bool IsWork = true;
    Ref<Engine::BoxCollider> m_BoxCollider;
    Ref<Engine::Animator> m_Animator;
    Ref<Engine::Label> m_Text;
    Ref<Engine::SpriteRenderer> m_BG;

    /// Empty without a label; setting it without one does nothing.
    std::string Text() const;
    void SetText(std::string i_Text);
    /// None without a background; setting it without one does nothing.
    Sprite BG() const;
    void SetBG(Sprite i_Sprite);

protected:
    void OnEnable() override;

private:
    void tapDownCallback(Vec2 i_Position);
};

} // namespace Cellblock
