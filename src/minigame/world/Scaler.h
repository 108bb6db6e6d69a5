#pragma once

#include "minigame/world/AnimatorBase.h"

namespace Cellblock {

/// Scales its object: a pop, or with loops a pulse.
class Scaler final : public AnimatorBase {
public:
    Vec3 FinalScale;
    bool SetInitialScaleStart = false; ///< every start begins from `InitialScale`
    Vec3 InitialScale;

    void ResetValues() override;

protected:
    void OnCreate() override;
    Tween buildTween() override;

private:
    std::optional<Vec3> m_InitialScale;
};

} // namespace Cellblock
