/*
 * Adds to the base's rewarded video call the promise that a refusal also reaches the failure
 * callback.
 */
#include "services/ads/AdsManager.h"

#include "framework/util/EnumName.h"

namespace Cellblock {

void AdsManager::ShowRewardVideo(GameConstants::eRVPlacement i_PlacementId, Action i_CloseWithSuccessCallback,
                                 Action i_CloseWithFailCallback) {
    // The failure callback is copied, not moved, because a refusal still needs it below. With no
    // video loaded, the base is not asked at all.
    const bool isShowing =
        IsRewardVideoLoaded() && ShowRewardVideo(std::move(i_CloseWithSuccessCallback), i_CloseWithFailCallback,
                                                 EnumName(i_PlacementId)) == eRewardVideoCallResult::Success;
    if (!isShowing && i_CloseWithFailCallback) i_CloseWithFailCallback();
}

} // namespace Cellblock
