#pragma once

#include "framework/config/DayRewardsData.h"
#include "support/GameHarness.h"

namespace Cellblock {

/// The real game over empty missions that a test wins or loses at will. The first day has five, of which levels 2 to 4
/// earn the cigarettes and level 5 starts on the phone; the second has two, and the first of them finishes the phone.
class RewardGame final : public GameHarness {
public:
    explicit RewardGame(HarnessOptions i_Options = {});

    /// Launches, and runs until that level is being played and a video has loaded.
    void StartLevel(int i_Level);
    /// The same for a game that is running.
    void JumpToLevel(int i_Level);
    void Win();

    static int Level();
    static int Coins();
    static const DayRewardsData::DayRewardData& Prize(GameConstants::eItemType i_Item);
};

} // namespace Cellblock
