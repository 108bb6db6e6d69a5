#pragma once

#include "framework/config/GameConstants.h"
#include "services/ads/AdsManagerBase.h"

namespace Cellblock {

/// The ads facade, with the game's own placements.
class AdsManager final : public AdsManagerBase {
public:
    using AdsManagerBase::ShowRewardVideo;

    /// Exactly one of the callbacks runs: the failure callback at once, if no video can be shown.
    void ShowRewardVideo(GameConstants::eRVPlacement i_PlacementId, Action i_CloseWithSuccessCallback,
                         Action i_CloseWithFailCallback);
};

} // namespace Cellblock
