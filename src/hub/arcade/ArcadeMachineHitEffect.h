#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Cellblock {

/// Flashes the arcade cabinet's display when the player is hit.
class ArcadeMachineHitEffect final : public Component {
public:
    Ref<SpriteRenderer> m_SpriteRenderer; ///< covers the display; its authored alpha is the height of the flash
    float m_TimeToAlpha1 = 0.075f; ///< seconds
    float m_TimeToAlpha0 = 0.075f; ///< seconds

    void StartEffect();

protected:
    void OnCreate() override;

private:
    float m_AlphaDefault = 0;
    Tween m_HitTweens;
};

} // namespace Cellblock
