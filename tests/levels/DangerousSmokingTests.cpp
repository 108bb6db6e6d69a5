/*
 * Plays the smoking level through simulated touches and checks what counts as smoking, what the
 * cop notices, and how a loss, a retry and a win leave the scene. The fixture launches the level
 * and keeps the last progress reported. Except for the test of the cop's beat, the tests go to the
 * smoking step first and then post the cop near the smoker, since turning him by hand decides
 * exactly when he can see.
 */
#include "engine/animation/Animator.h"
#include "minigame/markers/Marker.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"
#include "minigames/chores/smoking/Cigarette.h"
#include "minigames/chores/smoking/DangerousSmoking.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

using eCopState = CharacterDangerousSmokingCop::eState;
using eStep = DangerousSmoking::eStateProgression;

class SmokingUnseen : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::DangerousSmoking}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        CharacterPlayerDangerousSmoking::OnSmokeProgressUpdated.Subscribe(
            [this](CharacterPlayerDangerousSmoking&, float i_Progress) { m_Progress = i_Progress; });
    }

    // These look the level up on each call, so after a retry they give whatever level is then in
    // the scene. A reference kept from before the retry might not.
    static DangerousSmoking& level() { return *Scene::Find<DangerousSmoking>(); }
    static CharacterDangerousSmokingCop& cop() { return *level().m_Cop; }
    static CharacterPlayerDangerousSmoking& smoker() { return *level().m_Player; }

    void reachSmoking() {
        ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::Smoking; }));
    }

    /// Takes the cop off his beat and stands him near the smoker, with a yaw of 180 facing him.
    void postCop(float i_Yaw) {
        cop().m_IdleTime = RangeValue(1000);
        cop().m_WalkTime = RangeValue(0);
        // Waiting for Walk before Idle makes sure the idle is a new one, entered after the times
        // were changed. Waiting for Idle alone could be met by an idle already under way.
        ASSERT_TRUE(m_Game.RunUntil([] { return cop().State() == eCopState::Walk; }));
        ASSERT_TRUE(m_Game.RunUntil([] { return cop().State() == eCopState::Idle; }));
        // The cop stands 2 units along z from the smoker, so a yaw of 0 turns his back on him.
        cop().Object().SetWorldPose({smoker().Object().Position() + Vec3(0, 0, 2), Euler(0, i_Yaw, 0)});
        m_Game.Run(0.1f);
    }

    // The finger stays down, so the game can run on with the smoker still pressing.
    void press() { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f)))); }
    void hold(float i_Seconds) { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Hold(ScreenAt(0.5f, 0.3f), i_Seconds))); }

    GameHarness m_Game;
    Player m_Player{m_Game};
    float m_Progress = 0;
};

TEST_F(SmokingUnseen, OnlyALitCigaretteCountsAndShortPuffsGoUnnoticed) {
    reachSmoking();
    postCop(0);
    hold(0.25f);
    m_Game.Run(1);
    // Two holds of 0.25 s do not add up to a light: each press starts lighting afresh.
    hold(0.25f);
    EXPECT_EQ(m_Progress, 0) << "let go before it was lit";
    hold(1);
    const float lit = m_Progress;
    EXPECT_GT(lit, 0);

    cop().Object().SetEulerAngles({0, 180, 0});
    // The four puffs make a full second in plain view, yet go unnoticed, while a single one of
    // 0.45 s does not. The cop judges the length of one press, not their sum.
    for (int puff = 0; puff < 4; ++puff) hold(0.25f);
    EXPECT_FALSE(cop().IsScream());
    EXPECT_GT(m_Progress, lit);
    hold(0.45f);
    EXPECT_TRUE(cop().IsScream());
}

TEST_F(SmokingUnseen, ALongPressIsCaughtAtFirstSightAndTheRetryStartsAtTheSpot) {
    reachSmoking();
    postCop(0);
    press();
    m_Game.Run(1);
    cop().Object().SetEulerAngles({0, 180, 0});
    // The press is already a second old when he turns, so a glance of 0.06 s is enough.
    m_Game.Run(0.06f);
    EXPECT_TRUE(cop().IsScream());
    press();
    EXPECT_FALSE(smoker().IsSmoke() || smoker().m_Cigarette->IsSmoke());

    ASSERT_TRUE(m_Player.LoseAndRetry());
    ASSERT_TRUE(m_Game.RunUntil([] { return CanTap("GotIt"); }));
    EXPECT_EQ(level().StateProgression(), eStep::SmokingHint);
    EXPECT_LT(Distance(smoker().Object().Position(), level().m_Marker->Target()->Position()), 0.05f);
    EXPECT_FALSE(level().m_Marker->Object().IsActiveSelf() || Visible("StartHint"));
    EXPECT_TRUE(cop().m_TriggerGO->IsActiveSelf());
}

TEST_F(SmokingUnseen, ARetryLeavesTimeToLightUpBeforeTheCopComesBack) {
    reachSmoking();
    postCop(0);
    press();
    m_Game.Run(1);
    cop().Object().SetEulerAngles({0, 180, 0});
    m_Game.Run(0.06f);
    ASSERT_TRUE(m_Player.LoseAndRetry());
    ASSERT_TRUE(m_Game.RunUntil([] { return CanTap("GotIt"); }));
    m_Game.Run(2); // reading the hint
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("GotIt")));
    press();
    // This wait is meant to run out: false says that 4 seconds of pressing brought no scream.
    EXPECT_FALSE(m_Game.RunUntil([] { return cop().IsScream(); }, 4)) << "caught before he saw the cop coming";
    EXPECT_GT(m_Progress, 0.2f);
}

TEST_F(SmokingUnseen, TheWinComesOnceAndSendsTheCopAway) {
    reachSmoking();
    postCop(0);
    int wins = 0;
    smoker().OnCompleted.Subscribe([&wins] { ++wins; });
    press();
    ASSERT_TRUE(m_Game.RunUntil([] { return smoker().IsCompleted(); }, 20));
    const Vec3 post = cop().Object().Position();
    hold(1);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(smoker().m_Cigarette->IsSmoke());
    // He was posted looking along z, so a larger z means that he has moved away from the smoker.
    EXPECT_GT(cop().Object().Position().z, post.z + 1);
}

TEST_F(SmokingUnseen, TheCopWaitsForAPlayerInHisWayUntilHisConeShows) {
    // Puts the smoker in the path of the cop's beat. After 0.2 s to come to a halt, the cop must
    // not move at all for 6 s.
    smoker().Object().SetPosition({0, 0, 3});
    m_Game.Run(0.2f);
    const Vec3 stop = cop().Object().Position();
    m_Game.Run(6);
    EXPECT_EQ(cop().Object().Position(), stop);
    EXPECT_FALSE(cop().Animator().GetBool("Walk"));

    cop().ShowTrigger();
    EXPECT_TRUE(m_Game.RunUntil([] { return cop().State() == eCopState::Walk; }, 2));
}

TEST_F(SmokingUnseen, AConeThatWasHiddenSeesAgainWhenShown) {
    reachSmoking();
    postCop(180);
    for (const float hiddenFor : {0.1f, 0.5f}) { // half shrunk, then gone
        // Reset starts hiding the cone, and showing it again must bring it to full size from
        // either stage.
        cop().Reset();
        m_Game.Run(hiddenFor);
        cop().ShowTrigger();
        m_Game.Run(0.3f);
        EXPECT_EQ(cop().m_TriggerGO->LocalScale(), Vec3(1));
    }
    hold(0.45f);
    EXPECT_TRUE(cop().IsScream());

    // A reset must also cut short a scream, in the state and in the animator alike.
    cop().Reset();
    EXPECT_EQ(cop().State(), eCopState::Idle);
    EXPECT_FALSE(cop().Animator().GetBool("Scream"));
}

} // namespace
} // namespace Cellblock
