#pragma once

#include "engine/render/BlurEffect.h"
#include "framework/Game.h"

namespace Cellblock {

/// On the main camera while the dream fight lasts: the dream's soft focus, as its material holds it.
class HitMasterBlurEffect final : public BlurEffect {
public:
    static constexpr const char* k_KernelSize = "_KernelSize";

    float m_Time = 2; ///< seconds
    float m_Target = 0; ///< kernel size
    float m_Start = 50; ///< kernel size

    /// Takes another's material and timing.
    void Init(const HitMasterBlurEffect& i_HitMasterBlurEffect);

private:
    float m_TimeNow = 0;
};

} // namespace Cellblock
