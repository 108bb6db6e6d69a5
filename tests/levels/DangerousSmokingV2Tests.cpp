/*
 * Drives the smoke in the free-run jail in its two roles: as the mission itself, where being
 * caught loses the level, and as a side offer on another mission, where neither a win nor a loss
 * may touch that mission's state. Each test launches with its own smoke time and collects the
 * progress reports. The mission tests reach the spot by play, while the offer tests put the player
 * on the marker and accept the video. From the tutorial on, both take the same path: close it,
 * blind or post the cop, then press.
 */
#include "content/sets/CellBlock.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DangerousSmokingData.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/Cigarette.h"
#include "minigames/chores/smoking/DangerousSmokingV2.h"
#include "minigames/chores/smoking/Screen_DangerousSmokingV2.h"
#include "play/FlowScreens.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eStep = DangerousSmokingV2::eStateProgression;

/// The smoke of the free-run jail, on a mission of the given kind: its own, or another on which it is an offer.
class JailSmoke : public testing::Test {
protected:
    void launch(eKind i_About, float i_SmokeTime = 2) {
        // The smoke time has to be set before the launch below. Short times keep the tests that
        // smoke to the end brief.
        m_Game.Configure(
            [i_SmokeTime](GameConfig& io_Config) { io_Config.MiniGames.DangerousSmoking.SmokeTime = i_SmokeTime; });
        FreeRunCaseOf(i_About).Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        // Every report is kept, not just the last, so that a test can also look at the one before
        // the end.
        DangerousSmokingV2::OnSmokingProgressionUpdated.Subscribe(
            [this](DangerousSmokingV2&, float i_Progress) { m_Progress.push_back(i_Progress); });
    }

    static DangerousSmokingV2& part() { return *Scene::Find<DangerousSmokingV2>(); }
    static CharacterDangerousSmokingCop& cop() { return *part().Cops().front(); }
    static PlayerMoveController& mover() { return *Scene::Find<PlayerMoveController>(); }
    static bool isIn(eStep i_Step) { return part().StateProgression() == i_Step; }
    /// The smoke's own offer, among the other side visits of the free run.
    static const MarkerDay6* offer() {
        // The part is cast to the base type so that both sides of the comparison are pointers to
        // the same type. Null means that no marker leads to this part, so callers check before
        // they dereference.
        for (const MarkerDay6* marker : Scene::FindAll<MarkerDay6>())
            if (marker->m_MiniGame.Get() == static_cast<Day6MiniGamePartBase*>(&part())) return marker;
        return nullptr;
    }

    /// Unbound, the cop never screams.
    static void blindCop() { cop().m_DangerousSmokingV2 = nullptr; }
    /// Stands the cop before the spot, looking at the smoker.
    void postCop() {
        // With no walking time and a very long idle, the cop stays where he is put.
        cop().m_IdleTime = RangeValue(1000);
        cop().m_WalkTime = RangeValue(0);
        ASSERT_TRUE(m_Game.RunUntil([] { return cop().State() == CharacterDangerousSmokingCop::eState::Idle; }));
        const Vec3 smoker = part().PlayerPosition();
        cop().Object().SetWorldPose({smoker + Vec3(0, 0, 2), Euler(0, 180, 0)});
        m_Game.Run(0.1f);
    }

    void reachTheGame() {
        ASSERT_TRUE(m_Player.PlayUntil([] { return isIn(eStep::Tutorial); }));
        m_Game.Run(0.3f);
        m_Game.Tap("GotIt");
        // The tap returns nothing that is checked here, so this is what shows that it closed the
        // tutorial.
        ASSERT_TRUE(isIn(eStep::MiniGame));
    }
    void press() { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f)))); }
    void release() { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release())); }
    void hold(float i_Seconds) { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Hold(ScreenAt(0.5f, 0.3f), i_Seconds))); }

    // Members are built in the order they are declared, so this one must stay above m_Game.
    const std::vector<LevelCase>& m_Cases = LevelCases(); // read before the harness's application starts
    GameHarness m_Game;
    Player m_Player{m_Game};
    std::vector<float> m_Progress;
};

TEST_F(JailSmoke, OnlyALitCigaretteCountsAndALetGoBeforeTheLightKeepsTheNextPressALightingOne) {
    launch(eKind::DangerousSmoking);
    ASSERT_TRUE(m_Player.PlayUntil([] { return isIn(eStep::Tutorial); }));
    m_Game.Run(0.3f);
    press(); // on the tutorial, which it closes as it lets go
    m_Game.Run(0.3f);
    EXPECT_FALSE(part().IsSmoke()) << "the tutorial is up";
    release();
    // The release may already have closed the tutorial, so the button is tapped only if it is
    // still up.
    if (isIn(eStep::Tutorial)) m_Game.Tap("GotIt");
    ASSERT_TRUE(isIn(eStep::MiniGame));
    blindCop();

    // Too short to light the cigarette, so the first-smoke flag stays set and no progress is
    // reported.
    hold(0.15f);
    EXPECT_TRUE(part().SmokeProgression().IsFirstSmoke) << "let go before it was lit";
    EXPECT_TRUE(m_Progress.empty());
    press();
    m_Game.Run(0.2f);
    EXPECT_TRUE(part().IsSmoke());
    EXPECT_TRUE(part().IsSmokeTimeNowBig() || part().SmokeProgression().SmokeTimeNow > 0.15f);
    // The flag drops once the cigarette is lit, and only then does time begin to count. The half
    // second that follows must therefore give more than 0.3 s in the total.
    ASSERT_TRUE(m_Game.RunUntil([] { return !part().SmokeProgression().IsFirstSmoke; }));
    m_Game.Run(0.5f);
    release();
    ASSERT_FALSE(m_Progress.empty());
    EXPECT_GT(part().SmokeProgression().SmokeTime, 0.3f);
    // Letting go clears the time of the current press but keeps the total, which then stands still
    // while the finger is up.
    EXPECT_EQ(part().SmokeProgression().SmokeTimeNow, 0);
    const float smoked = part().SmokeProgression().SmokeTime;
    m_Game.Run(0.5f);
    EXPECT_EQ(part().SmokeProgression().SmokeTime, smoked) << "nothing counts while it is hidden";
}

TEST_F(JailSmoke, TheMissionIsWonJustPastItsTimeAndLaterTapsChangeNothing) {
    launch(eKind::DangerousSmoking, 1);
    reachTheGame();
    blindCop();
    press();
    ASSERT_TRUE(m_Game.RunUntil([] { return part().SmokeProgression().IsCompleted(); }));
    EXPECT_GT(m_Progress.back(), 1);
    // The win needs the time to be passed, not just met. With a smoke time of 1, reports of 0.98,
    // 1 and 1.02 would end at the last, the only one above 1.
    EXPECT_LE(m_Progress.end()[-2], 1) << "one report past the end";
    EXPECT_FALSE(part().IsSmoke());
    EXPECT_TRUE(isIn(eStep::WaitStart));
    release();
    // A new press after the win must not start another smoke.
    press();
    EXPECT_FALSE(part().IsSmoke());
    release();
    EXPECT_TRUE(m_Player.WinLevel());
}

TEST_F(JailSmoke, ACaughtSmokeLosesTheMissionAndTheRetryWalksToTheSpotFromBesideIt) {
    launch(eKind::DangerousSmoking);
    reachTheGame();
    postCop();
    press();
    ASSERT_TRUE(m_Game.RunUntil([] { return cop().IsScream(); }));
    EXPECT_FALSE(part().IsSmoke());
    EXPECT_FALSE(part().CanSmoke());
    ASSERT_TRUE(m_Player.LoseAndRetry());
    // This static value carries the place of entry over to the retried level, so the player starts
    // within 2.5 units of the spot and not at the usual beginning.
    EXPECT_EQ(FreeRunV2::s_PlayerEnterPosition, FreeRunV2::ePlayerEnterPosition::JailSmoke);
    EXPECT_LT(Distance(mover().Object().Position(), CellBlock::k_SmokingSpot), 2.5f);
    // No touches are given here, so the short walk to the spot has to happen by itself.
    ASSERT_TRUE(m_Game.RunUntil([] { return isIn(eStep::Tutorial); }));
    EXPECT_FALSE(cop().IsScream());
}

TEST_F(JailSmoke, OnAnotherMissionItIsAnOfferThatPaysOnTheSideAndGivesHimBackAsHeWas) {
    launch(eKind::GymTreadmill, 1);
    ASSERT_TRUE(JailSmoke::offer());
    // The local name hides the method of the same name, even within its own initializer, hence the
    // qualified call.
    const MarkerDay6& offer = *JailSmoke::offer();
    // The marker is not counted on to be up at launch, so the player is put on it only once it is
    // active.
    ASSERT_TRUE(m_Game.RunUntil([&offer] { return offer.m_Marker->Object().IsActiveSelf(); }));
    mover().Object().SetPosition(offer.m_Marker->Object().Position());
    ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Watch)));
    ASSERT_TRUE(m_Game.RunUntil([] { return isIn(eStep::Tutorial); }));
    CharacterPlayerRun& player = mover().CharacterPlayerRun();
    // The animator flag and the active ragdoll belong to the visit. Both are checked again after
    // the payment, when they must be back to normal.
    EXPECT_TRUE(player.Animator().GetBool("SmokeMission"));
    EXPECT_EQ(player.Skin()->Ragdoll->Mode(), Ragdoll::eMode::Active);
    m_Game.Run(0.3f);
    m_Game.Tap("GotIt");
    blindCop();
    press();
    ASSERT_TRUE(m_Game.RunUntil([] { return part().SmokeProgression().IsCompleted(); }));
    release();
    // Finishing the smoke is not enough to free the player: his input returns only after the side
    // victory has been claimed.
    EXPECT_FALSE(mover().InputWorks()) << "until he is paid";
    ASSERT_TRUE(m_Game.Play(ClaimSideVictory(m_Game.Touch(), eVideos::Decline)));
    ASSERT_TRUE(m_Game.RunUntil([] { return mover().InputWorks(); }));
    EXPECT_FALSE(player.Animator().GetBool("SmokeMission"));
    EXPECT_EQ(player.Skin()->Ragdoll->Mode(), Ragdoll::eMode::Disabled);
    EXPECT_EQ(Scene::Find<Cigarette>(), nullptr);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Idle) << "it completes no mission";
}

TEST_F(JailSmoke, CaughtAtTheOfferHeIsLetGoAfterASecondAndTheCopFallsSilentJustAfter) {
    launch(eKind::GymTreadmill);
    ASSERT_TRUE(JailSmoke::offer());
    const MarkerDay6& offer = *JailSmoke::offer();
    ASSERT_TRUE(m_Game.RunUntil([&offer] { return offer.m_Marker->Object().IsActiveSelf(); }));
    mover().Object().SetPosition(offer.m_Marker->Object().Position());
    ASSERT_TRUE(m_Game.Play(AnswerVideoQuestion(m_Game.Touch(), eVideos::Watch)));
    ASSERT_TRUE(m_Game.RunUntil([] { return isIn(eStep::Tutorial); }));
    m_Game.Run(0.3f);
    m_Game.Tap("GotIt");
    postCop();
    press();
    ASSERT_TRUE(m_Game.RunUntil([] { return cop().IsScream(); }));
    release();
    // After 1.2 s he must still be held, and the next wait gives him up to 0.5 s more, so his
    // release falls between about 1.2 and 1.7 s after the scream.
    m_Game.Run(0.4f + 0.8f); // the part's own delay, and most of the controller's
    EXPECT_FALSE(mover().InputWorks());
    ASSERT_TRUE(m_Game.RunUntil([] { return mover().InputWorks(); }, 0.5f));
    // The order matters: input comes back while the cop is still screaming, and the scream ends
    // within a further 0.4 s.
    EXPECT_TRUE(cop().IsScream());
    ASSERT_TRUE(m_Game.RunUntil([] { return !cop().IsScream(); }, 0.4f));
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Idle) << "it loses no mission";
}

} // namespace
} // namespace Cellblock
