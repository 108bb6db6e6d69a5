#pragma once

namespace Cellblock {

/// The placements that are not enumerators of `GameConstants::eRVPlacement`, or are asked for by name.
struct RewardVideoPlacementIDs {
    /// Keeps the placement of the previous request.
    static constexpr const char* None = "None";
    static constexpr const char* LevelFailedRevive_ReviveRV = "LevelFailedRevive_ReviveRV";
    static constexpr const char* LevelCompleted_ClaimRV = "LevelCompleted_ClaimRV";
};

} // namespace Cellblock
