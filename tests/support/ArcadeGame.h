#pragma once

#include "framework/storage/StorageManager.h"
#include "hub/arcade/ArcadeMachineRoot.h"
#include "support/GameHarness.h"

namespace Cellblock {

/// The real game in the cell on the morning of day 2, which is the day the cabinet opens unless told otherwise.
class ArcadeGame final : public GameHarness {
public:
    explicit ArcadeGame(int i_Coins, HarnessOptions i_Options = {}, int i_OpeningDay = 2) : GameHarness(i_Options) {
        using enum eMiniGameType;
        SetDays({{GymNext}, {GymNext, GymNext}}).SetTemplate(GymNext, EmptyLevel(GymNext)).StartAtLevel(2);
        Configure(R"({"Settings": {"ArcadeMachine": {"Cost": 40, "Day": )" + std::to_string(i_OpeningDay) + "}}}");
        Launch();
        StorageManager::Instance().SetCoinsAmount(i_Coins);
        EXPECT_TRUE(WaitForMiniGame(Room));
    }

    static ArcadeMachineRoot& Machine() { return *Scene::Find<ArcadeMachineRoot>(); }

    [[nodiscard]] bool WaitFor(ArcadeMachineRoot::eState i_State, float i_Timeout = 20) {
        return RunUntil([&] { return Machine().State() == i_State; }, i_Timeout);
    }
};

} // namespace Cellblock
