#pragma once

#include "minigame/markers/WalkOutController.h"

namespace Cellblock {

class CleanTheFloorV2;

/// The way out of the floor cleaning, which has its own cameras and a brush to take back.
class MiniGameCompletedControllerClearFloor final : public WalkOutController {
public:
    Ref<CleanTheFloorV2> m_CleanTheFloorV2;

protected:
    void onExitStarting() override;
    void onCovered() override;
};

} // namespace Cellblock
