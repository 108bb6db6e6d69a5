#pragma once

#include "minigame/world/ShadowInitController.h"

namespace Cellblock {

class FreeRunV2Jail;
class FreeRunV2Yard;

/// Gives the jail its shadows back after a marker's part.
class ShadowInitControllerJail final : public ShadowInitController {
public:
    Ref<FreeRunV2Jail> m_Day6Jail;

    void ReInitShadow() override;
};

/// Gives the yard its shadows back after a marker's part.
class ShadowInitControllerYard final : public ShadowInitController {
public:
    Ref<FreeRunV2Yard> m_Day6Yard;

    void ReInitShadow() override;
};

} // namespace Cellblock
