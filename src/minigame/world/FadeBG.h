#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// Fades a backdrop in and out. Delays and times are seconds.
class FadeBG final : public Component {
public:
    Ref<Renderer> m_Renderer;

    void Show(float i_Delay, float i_Time) { fade(1, i_Delay, i_Time); }
    void Hide(float i_Delay, float i_Time) { fade(0, i_Delay, i_Time); }

protected:
    void OnDisable() override { m_FadeTween.Kill(); }

private:
    void fade(float i_Alpha, float i_Delay, float i_Time);

    Tween m_FadeTween;
};

} // namespace Cellblock
