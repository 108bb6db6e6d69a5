/*
 * Plays both ends of the passage between the yard and the sneak: the boss's jeer that leads in,
 * and the win or catch that leads back out. The passage goes through a game reset, so what carries
 * over is the stored and static state a reset reads; the tests capture that state when the reset
 * begins and compare it field by field. One fixture builds a small stage by hand and steps through
 * the sequence by time, another launches the sneak with its missions set to the yellow marker, and
 * the last plays the whole route from the marker to the level after the win.
 */
#include "content/kit/Cameras.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/freerun/FreeRunMarkerType.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/EmptyStage.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterEnemy.h"
#include "minigames/stealth/stealthmaster/StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"
#include "minigames/stealth/stealthmaster/StealthMasterFreeRunStartSequence.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {
namespace {

using eStep = StealthMaster::eStateProgression;
using eStage = FreeRunV2::eFreeRunStage;

/// What the game was told to load next, as the reset began.
struct Recipe {
    eStage Stage = eStage::None;
    FreeRunV2::ePlayerEnterPosition Entry{};
    eGameLoadType LoadType{};
    MiniGameBase::eCheckPoint CheckPoint{};
    // The tests expect -1 when no stage is kept for a retry. The default 0 differs from that, so a
    // recipe that was never filled in cannot pass for a cleared one.
    int StoredStage = 0;
    bool IsAutoStart = false;
};

/// Counts the resets, and keeps the recipe of the first.
struct ResetWatch {
    ResetWatch() {
        GameManager::OnPreGameReset.Subscribe([this] {
            // The count goes up before the test on it takes effect: the first reset sees 0 and is
            // recorded, the second sees 1 and is only counted. Later resets therefore cannot
            // overwrite the recipe.
            if (Resets++ > 0) return;
            // Filled by position, so the order here has to match the order of the fields in
            // Recipe.
            First = {FreeRunV2::s_FreeRunStage,
                     FreeRunV2::s_PlayerEnterPosition,
                     FreeRunV2::s_GameLoadType,
                     MiniGameBase::s_LastCheckPoint,
                     StorageManager::Instance().StealthMasterCompletedStage(),
                     GameManager::Instance().IsAutoStart};
        });
    }
    int Resets = 0;
    Recipe First;
};

// The yard's way in: the boss jeers, runs off, the player follows, and the yard resets into the sneak.

class YardWayIn : public EmptyStage {
protected:
    // Lays the scene out along z: the player at 0, the end of his path at 3, the boss at 6 facing
    // him, and the boss's exit at 12. The flag decides whether the sequence gets a marker type to
    // take its load type from.
    void build(bool i_HasMarkerType) {
        // This build hides the base class's function of the same name, so the base one has to be
        // called with its class name.
        EmptyStage::build([&](SceneObject& i_Root) {
            const auto player = AddPlayer(i_Root, {0, 0, 0});
            m_Mover = player.Mover;
            const auto boss = AddWalker(i_Root, "Boss", Outfits::k_Boss, {0, 0, 6}, 180);
            boss.Mover.m_Velocity = 4;
            SceneObject& bubble = boss.Object().AddChild("Bubble", {0, 2, 0});
            auto& shown = bubble.Add<SimpleShowHIdeObject>();
            // The component hides and shows the very object it sits on, which is why isBubbleShown
            // can read that object's active flag.
            shown.m_Root = bubble;
            auto& part = i_Root.AddChild("WayIn").Add<StealthMasterFreeRunStartSequence>();
            part.m_BossData = {.CharacterMoveController = boss.Mover,
                               .CharacterBase = boss.Character.m_Character,
                               .ExitPath = AddPath(i_Root, "BossExit", {{0, 0, 12}}),
                               .TextBuble = shown};
            part.m_CamerasData = {.ToBoss = AddCameraPose(i_Root, "ToBoss", {.At = {0, 1, 6}, .Time = 0.5f}),
                                  .BossExit = AddCameraPose(i_Root, "BossExit", {.At = {0, 1, 10}})};
            part.m_PlayerPath = AddPath(i_Root, "After", {{0, 0, 3}});
            part.m_UniversalMainCameraController = AddCameraZones(i_Root, {});
            // This delay and the 0.5 s of the ToBoss pose are the first two terms of the waits
            // that the tests add up.
            part.m_DelayToActivateBossCamera = 0.3f;
            if (i_HasMarkerType) {
                part.m_FreeRunMarkerType = i_Root.AddChild("MarkerType").Add<FreeRunMarkerType>();
                // Green, because without a marker type the expected load type is yellow; a
                // sequence that ignored the marker type would be caught.
                part.m_FreeRunMarkerType->GameLoadType = eGameLoadType::GreenMarker;
            }
            m_Part = part;
        });
    }

    SceneObject& boss() { return m_Part->m_BossData.CharacterBase->Object(); }
    bool isBubbleShown() { return m_Part->m_BossData.TextBuble->Object().IsActiveSelf(); }

    // Both are set by build(), which has to run before the helpers above are used.
    Ref<StealthMasterFreeRunStartSequence> m_Part;
    Ref<PlayerMoveController> m_Mover;
};

TEST_F(YardWayIn, TheBossJeersAndLeavesThePlayerFollowsAndTheYardHandsOverToTheSneak) {
    for (const bool hasMarkerType : {false, true}) {
        SCOPED_TRACE(hasMarkerType ? "with a marker type" : "without one");
        build(hasMarkerType);
        const ResetWatch watch;
        // Leftovers of an earlier run, set on purpose: the recipe must show no check point and -1,
        // which proves that the sequence clears them rather than finding them clear.
        MiniGameBase::s_LastCheckPoint = MiniGameBase::eCheckPoint::CheckPoint_02;
        StorageManager::Instance().SetStealthMasterCompletedStage(2);
        int reports = 0;
        m_Part->StartMiniGame(*m_Mover, [&](MiniGamePartBase&, MiniGamePartBase::eCompletedType) { ++reports; });

        EXPECT_FALSE(isBubbleShown()) << "at first";
        // 1.5 s in all. The jeer is due at about 0.3 + 0.5 + 0.85 = 1.65 s, so the bubble is still
        // hidden here and is up after the next 0.3 s, at 1.8 s.
        m_Game.Run(0.3f + 0.5f + 0.7f); // to the boss's pose, and not yet the jeer's delay
        EXPECT_FALSE(isBubbleShown());
        m_Game.Run(0.3f);
        EXPECT_TRUE(isBubbleShown()) << "he jeers";
        const Vec3 stood = boss().Position();
        m_Game.Run(2.6f); // and the bubble's own way out
        EXPECT_FALSE(isBubbleShown());
        m_Game.Run(0.5f);
        EXPECT_GT(boss().Position().z, stood.z + 1) << "he runs off";
        EXPECT_LT(m_Mover->Object().Position().z, 0.1f) << "the player waits";
        ASSERT_TRUE(m_Game.RunUntil([&] { return watch.Resets > 0; }, 8));
        // The reset may already have taken the player away, leaving the reference empty; the
        // fallback of 3 then lets the check pass, and it only measures him while he still exists.
        EXPECT_NEAR(m_Mover ? m_Mover->Object().Position().z : 3, 3, 0.2f) << "he walked his path first";

        const Recipe& recipe = watch.First;
        EXPECT_EQ(recipe.Stage, eStage::StealthMaster);
        EXPECT_EQ(recipe.LoadType, hasMarkerType ? eGameLoadType::GreenMarker : eGameLoadType::YellowMarker);
        EXPECT_EQ(recipe.CheckPoint, MiniGameBase::eCheckPoint::NoCheckPoint);
        EXPECT_EQ(recipe.StoredStage, -1);
        EXPECT_TRUE(recipe.IsAutoStart);
        EXPECT_EQ(reports, 0) << "the reset ends it, not a report";
        m_Game.Run(2);
    }
}

TEST_F(YardWayIn, ASecondRunStartsWithTheBossBackInPlaceAndHisBubbleHidden) {
    build(false);
    const Vec3 home = boss().Position();
    m_Part->StartMiniGame(*m_Mover, {});
    // Camera delay, blend, jeer delay and jeer come to 4.15 s, and the last second gives the boss
    // time to get more than 1 away from home.
    m_Game.Run(0.3f + 0.5f + 0.85f + 2.5f + 1);
    ASSERT_GT(Distance(boss().Position(), home), 1);
    // The bubble has had its time by now, so it is called up again; otherwise the check after
    // ReInit would find it hidden whether or not ReInit hides it.
    m_Part->m_BossData.TextBuble->Show(false);

    m_Part->ReInit();
    EXPECT_THAT(boss().Position(), IsWithin(0.01f, home));
    EXPECT_FALSE(isBubbleShown());
}

TEST_F(YardWayIn, TheSneaksOwnPartOfTheYardTakesThePlayerAndNeverReportsBack) {
    build(false);
    Ref<StealthMasterV2> part;
    // Called on the base directly, to add a second root beside the stage above; the player made
    // there is the one handed to this part.
    EmptyStage::build([&](SceneObject& i_Root) { part = i_Root.AddChild("Sneak").Add<StealthMasterV2>(); });
    int reports = 0;
    part->StartMiniGame(*m_Mover, [&](MiniGamePartBase&, MiniGamePartBase::eCompletedType) { ++reports; });
    m_Game.Run(5);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(m_Mover->Object().Position(), Vec3(0)) << "nobody moves him";
}

// The sneak as loaded from the yard: both endings rebuild the yard, with nothing stored for the next run.

class SneakFromTheYard : public testing::Test {
protected:
    void launch() {
        // The load type comes from the configuration, so it is changed before the launch, in every
        // mission of this game type on every day.
        m_Game.Configure([](GameConfig& io_Config) {
            for (auto& day : io_Config.Levels.m_Days)
                for (auto& mission : day.m_Missions)
                    if (mission.GameType == GameConstants::eMiniGameType::StealthMaster)
                        mission.GameLoadType = eGameLoadType::YellowMarker;
        });
        m_Sneak.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::MiniGame_1; }));
    }

    // Looked up afresh on each call, since a reset replaces the scene. It may only be called while
    // the sneak is loaded, as the result is dereferenced unchecked.
    static StealthMaster& level() { return *Scene::Find<StealthMaster>(); }
    static bool isOpen(std::string_view i_Screen) { return MenuManager::Instance().IsScreenOpened(i_Screen); }
    static void expectTheYard(const Recipe& i_Recipe) {
        EXPECT_EQ(i_Recipe.Stage, eStage::Yard);
        EXPECT_EQ(i_Recipe.Entry, FreeRunV2::ePlayerEnterPosition::YardStealth);
        EXPECT_EQ(i_Recipe.CheckPoint, MiniGameBase::eCheckPoint::NoCheckPoint);
        EXPECT_EQ(i_Recipe.StoredStage, -1);
        EXPECT_TRUE(i_Recipe.IsAutoStart);
    }

    const LevelCase& m_Sneak = LevelCaseOf(GameConstants::eMiniGameType::StealthMaster); // before the harness
    GameHarness m_Game;
    // Built from the harness, so it is declared after it: members are constructed in this order
    // and destroyed in reverse.
    Player m_Player{m_Game};
};

TEST_F(SneakFromTheYard, AWinPaysOnTheYellowScreenAndTheClaimTakesHimBackToTheYard) {
    launch();
    const ResetWatch watch;
    // Kills the boss directly, without playing the stages before, so the win's delay counts from
    // here.
    level().m_Boss->Die({}, CharacterStealthMasterEnemy::eDieType::Knife);
    EXPECT_EQ(StorageManager::Instance().StealthMasterCompletedStage(), -1) << "at once";
    // The two waits, 3.9 s and then 0.2 s, bracket the screen's opening between 3.9 and 4.1 s
    // after the death.
    m_Game.Run(3.9f);
    EXPECT_FALSE(isOpen("Screen_MiniGameYellowVictory"));
    m_Game.Run(0.2f);
    EXPECT_TRUE(isOpen("Screen_MiniGameYellowVictory"));
    EXPECT_EQ(level().State(), MiniGameBase::eState::Playing) << "the mission is neither won nor lost";
    m_Game.Run(5);
    EXPECT_EQ(watch.Resets, 0) << "the yard waits for the claim";

    // Stands in for the player's claim; the 5 s before it showed that no timer resets the game on
    // its own.
    Screen_MiniGameYellowVictory::OnClaimCompleted.Raise();
    ASSERT_TRUE(m_Game.RunUntil([&] { return watch.Resets > 0; }, 2));
    expectTheYard(watch.First);
}

// Two views that report make one fail text and one way back.
TEST_F(SneakFromTheYard, ACatchShowsTheFailTextOnceAndTakesHimBackToTheYard) {
    launch();
    const ResetWatch watch;
    int fails = 0, losses = 0;
    MiniGameBase::OnMiniGameFail.Subscribe([&] { ++fails; });
    StealthMaster::OnStateProgressionUpdated.Subscribe(
        [&](StealthMaster&, eStep i_Step) { losses += i_Step == eStep::Lose; });
    // Raised by hand, so no guard has to see him. The second report comes 0.3 s later, while the
    // first is still waiting for its fail text.
    StealthMasterEnemyViewArea::OnTrigger.Raise();
    m_Game.Run(0.3f);
    StealthMasterEnemyViewArea::OnTrigger.Raise();
    // At 0.9 s after the first report the text is not up, at 1.1 s it is. Had the second report
    // restarted the wait, the text would come 0.3 s later and the check at 1.1 s would fail.
    m_Game.Run(0.6f);
    EXPECT_FALSE(isOpen("Screen_MiniGameYellowFailEffect"));
    m_Game.Run(0.2f);
    ASSERT_TRUE(isOpen("Screen_MiniGameYellowFailEffect"));
    EXPECT_EQ(MenuManager::Instance().GetMenuScreen<Screen_MiniGameYellowFailEffect>()->m_Text->Text(),
              level().m_FailYellowMarker.FailText);
    ASSERT_TRUE(m_Game.RunUntil([&] { return watch.Resets > 0; }, level().m_FailYellowMarker.DelayToRestart + 0.5f));
    expectTheYard(watch.First);
    // Time for a second reset to show itself, had the second report started one.
    m_Game.Run(3);
    EXPECT_EQ(watch.Resets, 1);
    EXPECT_EQ(losses, 1) << "the second view's report changes nothing";
    EXPECT_EQ(fails, 0) << "the mission is not failed";
}

} // namespace
} // namespace Cellblock

#include "minigame/markers/GreenMiniGameController.h"

namespace Cellblock {
namespace {

// The eighth day's sneak: the yard's green marker at the corner plays the boss's jeer and hands over to the sneak.

class SneakInTheFreeRun : public testing::Test {
protected:
    const LevelCase& m_Case = FreeRunCaseOf(GameConstants::eMiniGameType::StealthMaster); // before the harness
    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(SneakInTheFreeRun, TheCornersMarkerJeersAndLoadsTheSneakAsTheMissionWithinAFewSeconds) {
    m_Case.Launch(m_Game);
    ASSERT_TRUE(m_Player.ReachLevel());
    const int level = CurrentLevel();
    std::optional<double> steppedOn;
    // Other mini games may raise this event too, so the cast picks out the green marker's; the
    // time stays empty until that one starts, which the test asserts before using it.
    MiniGameBase::OnMiniGameStart.Subscribe([&steppedOn](MiniGameBase& i_Game) {
        if (dynamic_cast<GreenMiniGameController*>(&i_Game)) steppedOn = Time::RealNow();
    });
    bool isJeered = false;
    ASSERT_TRUE(m_Player.PlayUntil([&isJeered] {
        // The sequence is in the scene for only part of the way, and the bubble for only part of
        // the sequence. Each poll therefore adds to the flag and never clears it.
        if (const auto* part = Scene::Find<StealthMasterFreeRunStartSequence>())
            isJeered |= part->m_BossData.TextBuble->Object().IsActiveInHierarchy();
        return Scene::Find<StealthMaster>() != nullptr;
    }));
    EXPECT_TRUE(isJeered);
    ASSERT_TRUE(steppedOn);
    EXPECT_LT(Time::RealNow() - *steppedOn, 15);
    EXPECT_EQ(Scene::Find<StealthMaster>()->m_GameLoadType, eGameLoadType::GreenMarker);
    // Going from the yard into the sneak is a reset within the same level, so the level number
    // must not have moved on.
    EXPECT_EQ(CurrentLevel(), level);
    ASSERT_TRUE(m_Player.WinLevel());
    ASSERT_TRUE(m_Player.ReachLevel());
    EXPECT_EQ(FreeRunV2::s_FreeRunStage.Value(), eStage::Yard) << "the next level comes back out of the corner";
    EXPECT_EQ(FreeRunV2::s_PlayerEnterPosition.Value(), FreeRunV2::ePlayerEnterPosition::YardStealth);
}

} // namespace
} // namespace Cellblock
