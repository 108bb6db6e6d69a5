#pragma once

#include "engine/render/BlurEffect.h"
#include "framework/Game.h"

namespace Cellblock {

/// On the main camera: a blur that grows as the player passes out.
class ToHitMasterBlurEffect final : public BlurEffect {
public:
    static constexpr const char* k_KernelSize = "_KernelSize";

    float m_Time = 2; ///< seconds to reach the target
    float m_Target = 50; ///< the final kernel size

    /// Takes another's material and timing, and starts sharp.
    void Init(const ToHitMasterBlurEffect& i_ToHitMasterBlurEffect);

protected:
    void OnUpdate() override;

private:
    float m_TimeNow = 0;
};

} // namespace Cellblock
