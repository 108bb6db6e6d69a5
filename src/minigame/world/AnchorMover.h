#pragma once

#include "minigame/world/AnimatorBase.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// Moves a widget's anchored position, each time from where it first stood.
class AnchorMover final : public AnimatorBase {
public:
    Vec2 FinalPosition;

    void ResetValues() override;

protected:
    void OnCreate() override;
    Tween buildTween() override;

private:
    /// Takes its own rectangle and where it stands, on first need.
    void init();
    Vec2 initialPosition();

    Ref<RectTransform> m_rectTransform;
    bool m_WasInit = false;
    Vec2 m_InitialPosition{0};
};

} // namespace Cellblock
