#pragma once

#include "hub/freerun/FreeRunV2Base.h"
#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

/// The yard of the free run, under its own sky.
class FreeRunV2Yard final : public FreeRunV2Base {
public:
    ShadowStartData m_ShadowStartData;
    MiniGameBase::BackgroundColorData m_BackgroundColorData;

    /// Blends the yard's shadow distance back in over 2 s.
    void ReInitShadow() const { m_ShadowStartData.Init(2, 0); }

protected:
    void OnStart() override;
};

} // namespace Cellblock
