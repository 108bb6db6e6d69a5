#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// One bonus on the meter's dial. It grows while the needle points at it.
class BonusMeterCell final : public Component {
public:
    Ref<Label> Text;
    float m_Scale = 1; ///< while highlighted

    /// Back to its authored scale at once.
    void Clear();
    void ScaleUp();
    void ScaleNormal();
    /// Pulses until it is cleared.
    void ScaleVictoryAnimation();

protected:
    void OnDisable() override { m_ScaleTween.Kill(); }

private:
    void scaleTo(float i_Scale);

    float m_ScaleDefault = -1; ///< negative until captured
    bool m_IsScaleUp = false;
    Tween m_ScaleTween;
};

} // namespace Cellblock
