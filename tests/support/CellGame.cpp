/*
 * Sets up a short game around the real room and drives the player in it. The constructor,
 * `StartInPose` and `OpenVisit` queue configuration changes, while `Earn` and `Own` queue gifts in
 * `m_Belongings`. `OpenAt` launches with the former and then hands out the latter, so all of them
 * must be called before it.
 */
#include "support/CellGame.h"

#include "framework/config/Dialogues.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "hub/room/Prizes.h"
#include "play/RoomPlayer.h"

namespace Cellblock {

CellGame::CellGame(HarnessOptions i_Options) : GameHarness(std::move(i_Options)) {
    constexpr auto k_Empty = eMiniGameType::TestMiniGame, k_Cell = eMiniGameType::Room;
    SetTemplate(k_Empty, EmptyLevel(k_Empty));
    SetTemplate(eMiniGameType::Day05HitMaster, EmptyLevel(eMiniGameType::Day05HitMaster));
    // Levels count on through the days: day 1 holds levels 1 and 2, day 2 holds 3 to 6, and day 3
    // holds 7. The `k_` constants in the header rely on this table.
    SetDays({{k_Empty, k_Cell}, {k_Empty, k_Empty, k_Cell, eMiniGameType::Day05HitMaster}, {k_Empty}});
    Configure([](GameConfig& io_Config) {
        // This must be queued after `SetDays`, which clears the days and makes the missions
        // indexed here.
        io_Config.Levels.m_Days[0].m_Missions[1].Room.CanSleep = true;
        io_Config.Levels.m_Days[0].m_Missions[1].Room.LightType = eRoomLightType::Night;
    });
    StartInPose(eStartAnimationType::Default);
}

CellGame& CellGame::Earn(eItem i_Item) {
    m_Belongings.emplace_back([i_Item] { Prize(i_Item).SetProgression(1); });
    return *this;
}

CellGame& CellGame::Own(eItem i_Item, bool i_IsNew) {
    m_Belongings.emplace_back([i_Item, i_IsNew] {
        Prize(i_Item).SetClaimed(true);
        Prize(i_Item).SetWasClaimAnimation(!i_IsNew);
    });
    return Earn(i_Item);
}

CellGame& CellGame::StartInPose(eStartAnimationType i_Pose) {
    Configure([i_Pose](GameConfig& io_Config) {
        // The whole table is replaced by one entry, so no other pose can be drawn. A later call
        // wins over the constructor's.
        io_Config.MiniGames.WelcomeRoom.StartAnimation.m_StartAnimatioChanceDatas = {{i_Pose, 1}};
    });
    return *this;
}

void CellGame::OpenAt(int i_Level) {
    StartAtLevel(i_Level).Launch();
    // `Launch` runs no frame, so the prizes are in place before the room's first one.
    for (const auto& give : m_Belongings) give();
    ASSERT_TRUE(RunUntil([] { return Scene::Find<Room>(); }));
    Step();
}

void CellGame::OpenVisit(MissionData::RoomData i_Visit) {
    // Day index 1, mission index 2 is level 2 + 3 = 5, which is `k_Visit`.
    Configure([i_Visit](GameConfig& io_Config) {
        MissionData::RoomData& visit = io_Config.Levels.m_Days[1].m_Missions[2].Room = i_Visit;
        // A copy of the poster's call, which is then another call.
        if (visit.PhoneBoss)
            visit.PhoneBossD.Dialogue = std::make_shared<Dialogues>(*io_Config.GamePlay.GirlPosterCall.Dialogue);
    });
    OpenAt(k_Visit);
}

testing::AssertionResult CellGame::WaitFor(eState i_State, float i_Timeout) {
    // The state alone is not enough, as the room can reach it while the splash or the fade still
    // covers it.
    if (RunUntil([i_State] { return Cell().StateProgression() == i_State && IsScreenClear(); }, i_Timeout))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the room is in " << EnumName(Cell().StateProgression()) << ", not in "
                                       << EnumName(i_State);
}

testing::AssertionResult CellGame::Use(eSpot i_Spot) {
    const testing::AssertionResult isFree = WaitFor(eState::Idle);
    return isFree ? Play(UseSpot(Touch(), i_Spot)) : isFree;
}

const DayRewardsData::DayRewardData& CellGame::Prize(eItem i_Item) {
    return Prizes().GetDayRewardData(i_Item);
}

} // namespace Cellblock
