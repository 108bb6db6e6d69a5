#include "framework/core/GameManager.h"
#include "hub/freerun/FreeRunV2Jail.h"
#include "hub/freerun/FreeRunV2Yard.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"
#include "minigames/stealth/stealthmaster/StealthMaster.h"
#include "minigames/yard/baseball/Baseball.h"
#include "play/FlowScreens.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eEntry = FreeRunV2::ePlayerEnterPosition;

// The side visits of the free run, each behind a video on a yellow marker, on a walk about something else.

class FreeRunVisits : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const eKind about : {eKind::DangerousSmoking, eKind::PhoneBoss}) FreeRunCaseOf(about); // outside a game
    }

    void launch(eKind i_About) {
        FreeRunCaseOf(i_About).Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        m_Game.Run(0.5f);
    }

    /// Through the gate from the block, as its exit does it.
    void enterTheYard() {
        FreeRunV2::s_FreeRunStage = FreeRunV2::eFreeRunStage::Yard;
        FreeRunV2::s_PlayerEnterPosition = eEntry::YardFromJail;
        GameManager::Instance().IsAutoStart = true;
        GameManager::Instance().ResetGame();
        ASSERT_TRUE(m_Game.RunUntil([] { return Scene::Find<FreeRunV2Yard>() != nullptr; }));
    }
    void countEnds() {
        MarkerDay6::OnCompleted.Subscribe([this](Day6MiniGamePartBase&) { ++m_Ends; });
    }

    static PlayerMoveController& mover() { return *Scene::Find<PlayerMoveController>(); }
    static MarkerDay6& visit(std::string_view i_Name) { return *Scene::FindByName(i_Name)->Get<MarkerDay6>(); }
    static Vec3 entry(const FreeRunV2Base& i_Stage, eEntry i_Entry) {
        for (const FreeRunV2Base::PlayerEnterPositionData& record : i_Stage.m_PlayerPositions)
            if (record.PlayerEnterPositionType == i_Entry) return record.PlayerPosition->Position();
        throw std::runtime_error("no such entry");
    }

    /// Steps on the visit's ring once it shows, and pays for it.
    void takeUp(std::string_view i_Visit) {
        const Ref<Marker> marker = visit(i_Visit).m_Marker;
        ASSERT_TRUE(m_Game.RunUntil([&] { return marker->Object().IsActiveInHierarchy(); }));
        mover().Object().SetPosition(marker->Object().Position());
        ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Watch)));
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    int m_Ends = 0;
};

// The kitchen and the mail room are loaded in place of the jail as side games, whose end brings him back before
// their door and on with the same walk.
TEST_F(FreeRunVisits, ADoorsVisitLoadsItsGameAsASideGameAndItsEndBringsHimBackBeforeTheDoor) {
    const struct {
        const char* Visit;
        eKind Game;
        eEntry Back;
    } k_Cases[] = {{"KitchenVisit", eKind::Day04CutTheFood, eEntry::JailCutTheFood},
                   {"MailRoomVisit", eKind::Day5SortLetters, eEntry::JailSortMail}};
    for (const auto& row : k_Cases) {
        SCOPED_TRACE(row.Visit);
        launch(eKind::DangerousSmoking);
        const int level = CurrentLevel();
        takeUp(row.Visit);
        const auto loaded = [&row]() -> const MiniGameBase* {
            for (const MiniGameBase* game : Scene::FindAll<MiniGameBase>())
                if (game->MiniGameType() == row.Game) return game;
            return nullptr;
        };
        ASSERT_TRUE(m_Game.RunUntil([&] { return loaded() != nullptr; }, 5));
        EXPECT_EQ(loaded()->m_GameLoadType, eGameLoadType::YellowMarker);

        ASSERT_TRUE(m_Player.PlayUntil([] { return Scene::Find<FreeRunV2Jail>() != nullptr; }, 120));
        m_Game.Run(0.5f);
        EXPECT_LT(Distance(mover().Object().Position(), entry(*Scene::Find<FreeRunV2Jail>(), row.Back)), 0.5f);
        EXPECT_EQ(CurrentLevel(), level);
        EXPECT_EQ(GameHarness::CurrentMiniGame()->MiniGameType(), eKind::FreeRunV2);
        m_Game.Relaunch();
    }
}

// The day room's sweep is played in rooms of its own, away from the jail, which stays loaded, and gives him back
// before the door.
TEST_F(FreeRunVisits, TheDayRoomsSweepIsPlayedInTheWalkAndEndsBeforeTheDoor) {
    launch(eKind::DangerousSmoking);
    const int level = CurrentLevel();
    const Ref<FreeRunV2Jail> jail(Scene::Find<FreeRunV2Jail>());
    countEnds();
    takeUp("CleanTheFloorMarker");
    ASSERT_TRUE(m_Game.RunUntil(
        [] {
            const auto* sweep = Scene::Find<CleanTheFloorV2>();
            return sweep && sweep->StateProgression() == CleanTheFloorV2::eStateProgression::HintCleanTheFloor;
        },
        20));
    const Vec3 marker = visit("CleanTheFloorMarker").m_Marker->Object().Position();
    ASSERT_TRUE(m_Player.PlayUntil(
        [&] { return m_Ends == 1 && mover().InputWorks() && Distance(mover().Object().Position(), marker) < 3; }, 90));
    EXPECT_TRUE(jail) << "the jail was never reloaded";
    EXPECT_EQ(CurrentLevel(), level);
}

TEST_F(FreeRunVisits, TheYardsRoundIsPlayedAtThePlateAndPutsTheBatBack) {
    launch(eKind::PhoneBoss);
    enterTheYard();
    const int level = CurrentLevel();
    countEnds();
    takeUp("BaseballVisit");
    const Baseball& round = *Scene::Find<Baseball>();
    ASSERT_TRUE(
        m_Game.RunUntil([&] { return round.StateProgression() == Baseball::eStateProgression::StartHint; }, 10));
    ASSERT_TRUE(m_Player.PlayUntil([this] { return m_Ends == 1 && mover().InputWorks(); }, 90));
    EXPECT_EQ(CurrentLevel(), level) << "a side visit ends no mission";
    m_Game.Run(3);
    EXPECT_TRUE(visit("BaseballVisit").m_Marker->Object().IsActiveInHierarchy()) << "and it can be taken again";
}

// The sneak corner's visit hands the yard over to the sneak as a side game, not as the mission's.
TEST_F(FreeRunVisits, TheSneakCornersVisitLoadsTheSneakAsASideGame) {
    launch(eKind::PhoneBoss);
    enterTheYard();
    takeUp("SneakVisit");
    ASSERT_TRUE(m_Game.RunUntil([] { return Scene::Find<StealthMaster>() != nullptr; }, 10));
    EXPECT_EQ(Scene::Find<StealthMaster>()->m_GameLoadType, eGameLoadType::YellowMarker);
}

} // namespace
} // namespace Cellblock
