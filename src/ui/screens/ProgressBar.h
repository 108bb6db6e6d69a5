#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

/// A fill bar that can ease to its value.
class ProgressBar final : public Component {
public:
    float m_TimeAnimation = 0.2f; ///< seconds
    Ref<Image> m_ProgressImage;

    /// Clamps the progress to [0, 1].
    void SetProgress(float i_Progress, bool i_IsAnimated);

protected:
    void OnDisable() override { m_ProgressTween.Kill(); }

private:
    Tween m_ProgressTween;
};

} // namespace Cellblock
