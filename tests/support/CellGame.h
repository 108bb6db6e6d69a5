#pragma once

#include "framework/config/DayRewardsData.h"
#include "hub/room/Room.h"
#include "support/GameHarness.h"

namespace Cellblock {

/// The real cell and its screen, amid empty missions. Launch it with one of the `Open` methods, which end as soon as
/// the room has had its first frame.
class CellGame final : public GameHarness {
public:
    using eItem = GameConstants::eItemType;
    using eSpot = WelcomeRoomActiveObjects::eType;
    using eState = Room::eStateProgression;

    // Day 1 ends with the first visit, and day 2 with the dream.
    static constexpr int k_FirstVisit = 2, k_Morning = 3, k_Noon = 4, k_Visit = 5, k_Dream = 6, k_AfterDream = 7;

    explicit CellGame(HarnessOptions i_Options = {});

    /// Makes the prize complete but unclaimed at launch.
    CellGame& Earn(eItem i_Item);
    /// Makes the prize claimed at launch; one that is new has not been stashed yet.
    CellGame& Own(eItem i_Item, bool i_IsNew = false);
    CellGame& StartInPose(eStartAnimationType i_Pose);
    void OpenAt(int i_Level);
    /// A room mission in the middle of day 2. A call in it is given a dialogue.
    void OpenVisit(MissionData::RoomData i_Visit);

    [[nodiscard]] testing::AssertionResult WaitFor(eState i_State, float i_Timeout = 15);
    /// Waits until the player is free, walks to the spot and taps its prompt.
    [[nodiscard]] testing::AssertionResult Use(eSpot i_Spot);
    /// A tap on the scene, clear of every button.
    void TapFloor() { Tap(ScreenAt(0.5f, 0.45f)); }

    static Room& Cell() { return *Scene::Find<Room>(); }
    static const DayRewardsData::DayRewardData& Prize(eItem i_Item);

private:
    std::vector<std::function<void()>> m_Belongings;
};

} // namespace Cellblock
