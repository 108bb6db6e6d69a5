/*
 * Checks how a level is hosted, ended, reset and followed by the next, and how the free-run level
 * chooses the place or side game it shows. The tests start real levels through the harness, change
 * static state such as the last checkpoint or the free-run stage, ask for a reset and then look at
 * the instance that replaces the old one. `OpenLevel` and `OpenPart` open up the calls that end a
 * level or a part, so an end can be timed without playing. `FreeRunning` adds a day whose second
 * mission is current, since the start of a walk depends on the mission before it.
 */
#include "content/kit/Cameras.h"
#include "content/kit/People.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/freerun/FreeRun.h"
#include "minigame/EmptyStage.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/LoadMiniGame.h"
#include "minigame/core/MiniGamesController.h"
#include "minigame/core/NextLevel.h"

namespace Cellblock {
namespace {

using eState = MiniGameBase::eState;
using eCheckPoint = MiniGameBase::eCheckPoint;
using eCompletedType = MiniGamePartBase::eCompletedType;
using eStage = FreeRunV2::eFreeRunStage;
using eEntry = FreeRunV2::ePlayerEnterPosition;

// Makes `setState`, which takes a delay, callable from a test. The type it reports is the one its
// template is registered under, and the one the test waits for.
struct OpenLevel final : MiniGameBase {
    using MiniGameBase::setState;
    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::GymNext; }
};

struct OpenPart final : MiniGamePartBase {
    using MiniGamePartBase::activateCamera;
    using MiniGamePartBase::completed;
    using MiniGamePartBase::startMiniGame;
};

class LevelFlow : public EmptyStage {
protected:
    /// Waits for a reset that is under way to bring a new instance of a level.
    void waitForReload() {
        // The reference turns null when the old level is destroyed. Call this while that level
        // still exists: once the new one is in place, it would be taken for the old one and the
        // wait would fail.
        const Ref<MiniGameBase> old = GameHarness::CurrentMiniGame();
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on after
        // a failure here.
        ASSERT_TRUE(m_Game.RunUntil([&] { return !old && GameHarness::CurrentMiniGame(); }));
        m_Game.Step(2);
    }
};

TEST_F(LevelFlow, TheHostHoldsOneLevelThatShowsOnlyTheRootOfItsLoadType) {
    m_Game.SetDays({{eKind::GymNext}}).SetTemplate(eKind::GymNext, [](SceneObject& i_Root) {
        auto& level = i_Root.Add<OpenLevel>();
        level.m_RootSimple = i_Root.AddChild("Simple");
        level.m_RootYellow = i_Root.AddChild("Yellow");
        // Both roots start in the state opposite to the expected one, so the checks below pass
        // only if loading switches each of them.
        level.m_RootYellow->SetActive(false);
    });
    m_Game.Configure([](GameConfig& io_Config) {
        io_Config.Levels.m_Days[0].m_Missions[0].GameLoadType = eGameLoadType::YellowMarker;
    });
    m_Game.AmendScene([](SceneObject& i_Root) {
        SceneObject& host = i_Root.GetInChildren<MiniGamesController>(eSearch::IncludeInactive)->Object();
        host.SetLocalPosition({3, 0, 4});
        // Must be gone after loading, as the host is expected to have the level as its single
        // child. The host's offset shows that the level is placed relative to it.
        host.AddChild("Leftover");
    });
    m_Game.Launch();
    ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::GymNext));

    const MiniGameBase& level = *GameHarness::CurrentMiniGame();
    EXPECT_EQ(MiniGamesController::Instance().Object().ChildCount(), 1);
    EXPECT_THAT(level.Object().Position(), IsWithin(0.001f, Vec3(3, 0, 4)));
    EXPECT_FALSE(level.m_RootSimple->IsActiveSelf());
    EXPECT_TRUE(level.m_RootYellow->IsActiveSelf());
    EXPECT_EQ(level.State(), eState::Idle);
}

TEST_F(LevelFlow, ADelayedEndIsReportedOnceAndNeverByALevelThatHasGone) {
    Ref<OpenLevel> level, hidden;
    build([&](SceneObject& i_Root) {
        level = i_Root.AddChild("Level").Add<OpenLevel>();
        hidden = i_Root.AddChild("Hidden").Add<OpenLevel>();
    });
    int completions = 0, failures = 0;
    MiniGameBase::OnMiniGameCompleted.Subscribe([&] { ++completions; });
    MiniGameBase::OnMiniGameFail.Subscribe([&] { ++failures; });

    // Due after 0.5 s, but its object is switched off at once, so `failures` must still be 0 after
    // 1.1 s.
    hidden->setState(eState::Fail, 0.5f);
    hidden->Object().SetActive(false);
    level->setState(eState::Completed, 1);
    m_Game.Run(0.9f);
    EXPECT_EQ(completions, 0);
    m_Game.Run(0.2f);
    // The delayed end came between 0.9 s and 1.1 s. Setting the same state again must not raise a
    // second event.
    level->SetState(eState::Completed);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(failures, 0);

    // With no delay the event arrives within the call, which also proves that the failure listener
    // was working while its count stayed 0.
    level->setState(eState::Fail, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(LevelFlow, TheCheckPointSurvivesARetryButNotAChangeOfLevel) {
    launch();
    MiniGameBase::s_LastCheckPoint = eCheckPoint::CheckPoint_02;
    GameManager::Instance().ResetGame();
    waitForReload();
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), eCheckPoint::CheckPoint_02);

    // The level number has to change before the reset. The reset alone keeps the checkpoint, as
    // the first half shows.
    StorageManager::Instance().SetCurrentLevel(2);
    GameManager::Instance().ResetGame();
    waitForReload();
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), eCheckPoint::NoCheckPoint);
}

TEST_F(LevelFlow, APartReportsEachEndAfterItsOwnDelayInRealTimeUnlessAResetComesFirst) {
    launch();
    // Not a child of the level, so the level's replacement alone does not explain why the part
    // falls silent after the reset.
    auto& part = Scene::Create("Outside the level").Add<OpenPart>();
    part.m_DelayToCompletedV1 = 1;
    std::vector<eCompletedType> ends;
    part.startMiniGame([&](MiniGamePartBase&, eCompletedType i_Type) { ends.push_back(i_Type); });

    // Game time stands still from here, so the delays can run out only in real time.
    Time::SetScale(0);
    part.completed(eCompletedType::Victory);
    // Asked for second but reported first: `FailRV` arrives within 0.9 s, while `Victory` waits
    // its full 1 s and shows up by 1.1 s. Neither is reported inside the call.
    part.completed(eCompletedType::FailRV);
    EXPECT_TRUE(ends.empty());
    m_Game.Run(0.9f);
    EXPECT_THAT(ends, testing::ElementsAre(eCompletedType::FailRV));
    m_Game.Run(0.2f);
    EXPECT_THAT(ends, testing::ElementsAre(eCompletedType::FailRV, eCompletedType::Victory));

    Time::SetScale(1);
    part.completed(eCompletedType::Victory);
    GameManager::Instance().ResetGame();
    // Twice the victory delay, so a report that the reset had failed to cancel would have made the
    // count 3.
    m_Game.Run(2);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(LevelFlow, APartWaitsForTheBlendToItsVirtualCamera) {
    Ref<OpenPart> part;
    Ref<VirtualCamera> closeUp;
    build([&](SceneObject& i_Root) {
        part = i_Root.Add<OpenPart>();
        AddVirtualCamera(i_Root, "Wide", {});
        closeUp = AddVirtualCamera(i_Root, "Close", {.Distance = 2, .Time = 1});
        // Off during the first frame, so the blend of 1 s from the wide view starts with
        // `activateCamera` and is still under way at 0.9 s.
        closeUp->Object().SetActive(false);
    });
    bool isShown = false;
    part->activateCamera(closeUp, [&] { isShown = true; });
    m_Game.Run(0.9f);
    EXPECT_FALSE(isShown);
    m_Game.Run(0.2f);
    EXPECT_TRUE(isShown);
}

TEST_F(LevelFlow, TheNextLevelPartStartsTheFollowingLevel) {
    Ref<PlayerMoveController> player;
    build([&](SceneObject& i_Root) { player = AddPlayer(i_Root, {}).Mover; });
    player->Object().Add<NextLevel>().StartMiniGame(*player, {});
    waitForReload();
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 2);
}

/// A day of two missions with stand-ins for the jail, the yard and every side game. The second is the current one.
class FreeRunning : public LevelFlow {
protected:
    // Without a previous kind, the first mission is an ordinary level instead of a walk. Templates
    // and configuration must be in place before `Launch`.
    void launchAfter(std::optional<eKind> i_Previous, eKind i_Current = eKind::Shell) {
        m_Game.SetDays({{i_Previous ? eKind::FreeRunV2 : eKind::GymNext, eKind::FreeRunV2, eKind::Room}})
            .StartAtLevel(2);
        for (const eKind kind : FreeRunV2::AvailableGames()) m_Game.SetTemplate(kind, EmptyLevel(kind));
        m_Game.SetTemplate(eKind::FreeRunV2, [](SceneObject& i_Root) {
            const auto withPlayer = [](SceneObject& i_Place) { AddPlayer(i_Place, {}); };
            i_Root.Add<FreeRunV2>().m_PrefabsData = {{"Jail", withPlayer}, {"Yard", withPlayer}};
        });
        m_Game.Configure([=](GameConfig& io_Config) {
            auto& missions = io_Config.Levels.m_Days[0].m_Missions;
            // Filled in even when the first mission is no walk. The case without a previous kind
            // still expects the default entry in the jail, so this value must then be ignored.
            missions[0].FreeRunGameType = i_Previous.value_or(eKind::YardShop);
            missions[1].FreeRunGameType = i_Current;
        });
        m_Game.Launch();
        ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::FreeRunV2));
    }

    // The place or side game that the free-run level has loaded. It is looked up on each call
    // because a reload replaces the level.
    static SceneObject& shown() { return GameHarness::CurrentMiniGame()->Object().Child(0); }
};

struct ReEntryCase {
    std::optional<GameConstants::eMiniGameType> Previous;
    const char* Place;
    eEntry Entry;
};

class FreeRunReEntry : public FreeRunning, public testing::WithParamInterface<ReEntryCase> {};

TEST_P(FreeRunReEntry, BeginsWhereThePreviousLevelEnded) {
    launchAfter(GetParam().Previous);
    EXPECT_EQ(shown().Name(), GetParam().Place);
    EXPECT_EQ(FreeRunV2::s_PlayerEnterPosition.Value(), GetParam().Entry);
}

INSTANTIATE_TEST_SUITE_P(
    , FreeRunReEntry,
    testing::Values(ReEntryCase{GameConstants::eMiniGameType::Day04CutTheFood, "Jail", eEntry::JailCutTheFood},
                    ReEntryCase{GameConstants::eMiniGameType::StealPackage, "Yard", eEntry::YardStorage},
                    ReEntryCase{GameConstants::eMiniGameType::GoToRoom, "Jail", eEntry::JailDefault},
                    ReEntryCase{std::nullopt, "Jail", eEntry::JailDefault}));

TEST_F(FreeRunning, ThePlainWalkBeginsInTheJailAndKeepsItsStageThroughAReset) {
    m_Game.SetDays({{eKind::FreeRun}}).SetTemplate(eKind::FreeRun, [](SceneObject& i_Root) {
        const auto nothing = [](SceneObject&) {};
        i_Root.Add<FreeRun>().m_PrefabsData = {{"Jail", nothing}, {"Yard", nothing}};
    });
    m_Game.Launch();
    ASSERT_TRUE(m_Game.WaitForMiniGame(eKind::FreeRun));
    EXPECT_EQ(shown().Name(), "Jail");

    // The stage is static, so it outlives the level and the new instance reads it.
    FreeRun::s_FreeRunStage = FreeRun::eFreeRunStage::Yard;
    GameManager::Instance().ResetGame();
    m_Game.Run(2);
    EXPECT_EQ(shown().Name(), "Yard");
}

TEST_F(FreeRunning, ThePackageHeistLoadsWithoutAWalk) {
    // Here the level's first child is the side game itself, where the other walks have the jail or
    // the yard.
    launchAfter(eKind::Shell, eKind::StealPackage);
    EXPECT_EQ(shown().Require<MiniGameBase>().MiniGameType(), eKind::StealPackage);
}

TEST_F(FreeRunning, ALaunchPartReloadsTheSameLevelWithItsSideGame) {
    launchAfter(eKind::Shell);
    std::vector<eKind> loaded;
    // Subscribed after the launch, so the list holds just what the reload brings.
    FreeRunV2::OnMiniGameLoaded.Subscribe([&](eKind i_Kind) { loaded.push_back(i_Kind); });
    // Set so that the reload has something to clear. The level number stays 2, yet the checkpoint
    // goes, unlike after a plain reset.
    MiniGameBase::s_LastCheckPoint = eCheckPoint::CheckPoint_01;

    auto& launcher = shown().Add<LoadMiniGame>();
    launcher.m_MiniGame = eStage::ThiefMaster;
    launcher.SetLoadType(eGameLoadType::GreenMarker);
    launcher.StartMiniGame(*Scene::Find<PlayerMoveController>(), {});
    waitForReload();

    EXPECT_THAT(loaded, testing::ElementsAre(eKind::Day05MasterThief));
    EXPECT_EQ(shown().Require<MiniGameBase>().m_GameLoadType, eGameLoadType::GreenMarker);
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 2);
    EXPECT_EQ(MiniGameBase::s_LastCheckPoint.Value(), eCheckPoint::NoCheckPoint);

    // Winning clears the stage, so a later load does not return to the side game, but the load
    // type is kept.
    shown().Require<MiniGameBase>().SetState(eState::Completed);
    EXPECT_EQ(FreeRunV2::s_FreeRunStage.Value(), eStage::None);
    EXPECT_EQ(FreeRunV2::s_GameLoadType.Value(), eGameLoadType::GreenMarker);
}

} // namespace
} // namespace Cellblock
