#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// Pulses each of a renderer's materials between its own colour and another.
class SimpleColorAnimation final : public Component {
public:
    Ref<Renderer> m_Renderer;
    float m_Time = 0; ///< seconds each way
    Color m_Color;

    void StartAnimation() { animate(true); }
    /// Eases back to the materials' own colours.
    void StopAnimation() { animate(false); }

protected:
    void OnDisable() override { killTweens(); }

private:
    void animate(bool i_IsPulsing);
    void killTweens();

    std::vector<Color> m_Colors;
    std::vector<Tween> m_Tweens;
};

} // namespace Cellblock
