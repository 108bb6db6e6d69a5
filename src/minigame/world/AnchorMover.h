#pragma once

#include "minigame/world/AnimatorBase.h"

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
    Vec2 initialPosition();

    std::optional<Vec2> m_InitialPosition;
};

} // namespace Cellblock
