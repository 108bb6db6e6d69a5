#pragma once

#include "minigame/world/AnimatorBase.h"

namespace Cellblock {

/// Moves its object, each time from where it first stood.
class Mover final : public AnimatorBase {
public:
    bool IsLocal = false;
    Vec3 FinalPosition;

    void ResetValues() override;

protected:
    void OnCreate() override;
    Tween buildTween() override;

private:
    std::optional<Vec3> m_InitialPosition;
};

} // namespace Cellblock
