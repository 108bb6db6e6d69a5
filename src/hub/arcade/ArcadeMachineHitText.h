#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Cellblock {

/// A comic-book word that shows for a moment where a strike of the arcade game lands, and then removes itself.
class ArcadeMachineHitText final : public Component {
public:
    struct AnimationData {
        float Position = 0; ///< metres above the hit
        float TimeFade1 = 0; ///< seconds
        float DelayToFade0 = 0; ///< seconds
        float TimeFade0 = 0; ///< seconds
    };

    Ref<SpriteRenderer> m_SpriteRenderer;
    AnimationData m_AnimationData;
    std::vector<Sprite> m_Sprites; ///< one is drawn at random

protected:
    void OnStart() override;
};

} // namespace Cellblock
