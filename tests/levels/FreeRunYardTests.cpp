#include "engine/platform/Preferences.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/freerun/ArrowFreeRunMission.h"
#include "hub/freerun/ArrowsRootController.h"
#include "hub/freerun/FreeRunV2Yard.h"
#include "hub/freerun/Screen_FreeRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigames/stealth/stealpackage/StealPackage.h"
#include "minigames/stealth/storage/Storage.h"
#include "minigames/yard/shell/ShellMiniGame.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/screens/MenuObject.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eEntry = FreeRunV2::ePlayerEnterPosition;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

/// Through the gate from the block, as its exit does it.
void enterTheYard(GameHarness& io_Game) {
    FreeRunV2::s_FreeRunStage = FreeRunV2::eFreeRunStage::Yard;
    FreeRunV2::s_PlayerEnterPosition = eEntry::YardFromJail;
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
    ASSERT_TRUE(io_Game.RunUntil([] { return Scene::Find<FreeRunV2Yard>() != nullptr; }));
    io_Game.Run(1);
}

/// The objects of the parts that the live green markers start.
std::vector<std::string> liveGreenParts() {
    std::vector<std::string> parts;
    for (const GreenMiniGameController* green : Scene::FindAll<GreenMiniGameController>())
        parts.push_back(green->m_Day6MiniGamePartBase->Object().Name());
    return parts;
}

/// What the yellow arrows and the green ones point at.
std::pair<std::vector<std::string>, std::vector<std::string>> arrowTargets() {
    std::pair<std::vector<std::string>, std::vector<std::string>> targets;
    const auto* screen = MenuManager::Instance().GetMenuScreen<Screen_FreeRun>();
    for (const SceneObject* arrow : screen->ArrowsRootController->m_Root->Object().Children()) {
        auto& list = arrow->Name() == "YellowArrow" ? targets.first : targets.second;
        list.push_back(arrow->Require<ArrowFreeRunMission>().m_LookTransform->Name());
    }
    return targets;
}

/// The side visits behind a video that are live.
std::vector<std::string> liveVisits() {
    std::vector<std::string> visits;
    for (const MarkerDay6* visit : Scene::FindAll<MarkerDay6>()) visits.push_back(visit->Object().Name());
    return visits;
}

// Each mission about the yard makes its own green marker live and no other, so that none ends another's mission, and
// puts away the side visit to its own game; the optional visits behind a video get no arrow, and only the stall's own
// mission tops up a light purse.
TEST(TheFreeRunYard, EachMissionMakesLiveItsOwnGreenMarkerAloneAndOnlyTheStallsTopsUpThePurse) {
    const std::vector<std::string> k_Visits{"BaseballVisit", "SneakVisit"}; // and the stall's, for a gang member
    const struct {
        eKind About;
        std::vector<std::string> Parts, GreenTargets, Visits;
        bool IsToppedUp;
    } k_Cases[] = {
        {eKind::PhoneBoss, {"CallGame"}, {"CallTarget"}, k_Visits, false},
        {eKind::Shell, {"ShellTable"}, {"ShellTarget"}, k_Visits, false},
        {eKind::Storage, {"Game"}, {"StorageTarget"}, k_Visits, false},
        {eKind::YardShop, {"YardStall"}, {"ShopTarget"}, k_Visits, true},
        {eKind::YardBaseball, {"Baseball"}, {"BaseballTarget"}, {"SneakVisit", "ShopVisit"}, false},
        {eKind::StealthMaster, {"WayIn"}, {"SneakTarget"}, {"BaseballVisit", "ShopVisit"}, false},
        {eKind::Day5SortLetters, {}, {"GateTarget"}, {"BaseballVisit", "SneakVisit", "ShopVisit"}, false},
    };
    for (const auto& row : k_Cases) FreeRunCaseOf(row.About); // the campaign is read outside a game
    for (const auto& row : k_Cases) {
        SCOPED_TRACE(EnumName(row.About));
        GameHarness game;
        FreeRunCaseOf(row.About).Launch(game);
        ASSERT_TRUE(Player(game).ReachLevel());
        StorageManager::Instance().SetCoinsAmount(0);
        enterTheYard(game);

        EXPECT_THAT(liveGreenParts(), ElementsAreArray(row.Parts));
        const auto [yellow, green] = arrowTargets();
        EXPECT_THAT(green, ElementsAreArray(row.GreenTargets));
        EXPECT_THAT(yellow, ElementsAreArray(row.Parts.empty() ? std::vector<std::string>{}
                                                               : std::vector<std::string>{"GateTarget"}));
        EXPECT_THAT(liveVisits(), UnorderedElementsAreArray(row.Visits));
        EXPECT_EQ(StorageManager::Instance().CoinsAmount() > 0, row.IsToppedUp);
    }
}

// A lost round of cups starts again from beside the table's green marker, where the yard puts him, rather than after a
// walk from wherever he had entered the yard.
TEST(TheFreeRunYard, ALostShellMissionStartsAgainBesideItsMarker) {
    const LevelCase& level = FreeRunCaseOf(eKind::Shell);
    GameHarness game;
    level.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    enterTheYard(game);
    ASSERT_TRUE(player.LoseAndRetry());

    const auto* yard = Scene::Find<FreeRunV2Yard>();
    ASSERT_NE(yard, nullptr);
    const auto entry = std::ranges::find(yard->m_PlayerPositions, eEntry::YardShell,
                                         &FreeRunV2Base::PlayerEnterPositionData::PlayerEnterPositionType);
    ASSERT_NE(entry, yard->m_PlayerPositions.end());
    const Vec3 start = entry->PlayerPosition->Position();
    EXPECT_LT(Distance(yard->m_PlayerMoveController->Object().Position(), start), 1.5f);
    const ShellMiniGame& shell = *Scene::Find<ShellMiniGame>();
    EXPECT_TRUE(
        game.RunUntil([&] { return shell.StateProgression() == ShellMiniGame::eStateProgression::QuestionGreen; }, 6))
        << "the rounds begin again by themselves";
}

TEST(TheFreeRunYard, ALostStorageRoomIsTriedAgainInTheRoom) {
    const LevelCase& level = FreeRunCaseOf(eKind::Storage);
    GameHarness game;
    level.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    enterTheYard(game);
    ASSERT_TRUE(player.LoseAndRetry());
    EXPECT_EQ(Scene::Find<FreeRunV2Yard>(), nullptr);
    EXPECT_NE(Scene::Find<Storage>(), nullptr);
}

// The storage room was loaded from a green marker, whose load type the warehouse is handed next.
TEST(TheFreeRunYard, TheWarehouseAfterTheStorageRoomIsPlayedWhateverTheLoadTypeItIsHanded) {
    const LevelCase& level = FreeRunCaseOf(eKind::StealPackage);
    GameHarness game;
    level.Launch(game);
    FreeRunV2::s_GameLoadType = MiniGameBase::eGameLoadType::GreenMarker;
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    ASSERT_NE(Scene::Find<StealPackage>(), nullptr);
    EXPECT_TRUE(player.WinLevel());
    EXPECT_EQ(Preferences::GetInt("HaveGangCard"), 1) << "the card is won in the warehouse itself";
}

} // namespace
} // namespace Cellblock
