#pragma once

#include "framework/core/eExecutionOrder.h"
#include "minigame/world/AnimatorBase.h"

namespace Cellblock {

/// Turns its object about its own axes.
class Rotator final : public AnimatorBase {
public:
    bool IsLocal = true;
    Vec3 FinalLocalRotation; ///< Euler degrees to add, of any size

    int ExecutionOrder() const override { return eExecutionOrder::Animator; }
    void ResetValues() override;

protected:
    void OnCreate() override;
    Tween buildTween() override;

private:
    std::optional<Quat> m_InitialRotation;
};

} // namespace Cellblock
