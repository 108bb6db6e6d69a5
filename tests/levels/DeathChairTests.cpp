/*
 * Plays the death chair level through its steps: tapping the power box open, cutting the right
 * cables, undoing the locks and taking off the helmet, with a countdown running. launch() amends
 * the tuning, starts the level and then records steps, penalties and failures in the fixture's
 * members. reach() plays up to a step, from where a test goes on with taps of its own or with
 * direct calls on the prisoner. level() and screen() search the scene at each call, so they stay
 * right when a test launches more than once.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DeathChairData.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/yard/deathchair/CharacterDeathChair.h"
#include "minigames/yard/deathchair/DeathChair.h"
#include "minigames/yard/deathchair/DeathChairHandLock.h"
#include "minigames/yard/deathchair/DeathChairHelmet.h"
#include "minigames/yard/deathchair/DeathChairPowerBox.h"
#include "minigames/yard/deathchair/DeathChairPowerBoxCable.h"
#include "minigames/yard/deathchair/Screen_DeathChair.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/screens/FormattedText.h"

#include <set>

namespace Cellblock {
namespace {

using eProgress = DeathChair::eProgressState;
using eState = MiniGameBase::eState;

class ElectricChair : public testing::Test {
protected:
    /// Launches with the tuning amended, and records every step and every end.
    void launch(const std::function<void(MiniGamesData::DeathChairData&)>& i_Amend = {}) {
        // Configure comes before Launch, so the level starts with the amended tuning. [=] copies
        // i_Amend into the callback, which stays valid however long the harness keeps it. An empty
        // one has to be tested for, since calling an empty std::function throws.
        m_Game.Configure([=](GameConfig& io_Config) {
            if (i_Amend) i_Amend(io_Config.MiniGames.DeathChair);
        });
        LevelCase{GameConstants::eMiniGameType::DeathChair}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        // Subscribed once the level is reached, so the first recorded step is the one after that
        // point, HitToPowerBox.
        DeathChair::OnProgressStateUpdated.Subscribe(
            [this](DeathChair&, eProgress i_Step) { m_Steps.push_back(i_Step); });
        DeathChair::OnWrongTimerAction.Subscribe([this](DeathChair&) { ++m_Penalties; });
        MiniGameBase::OnMiniGameFail.Subscribe([this](MiniGameBase&) { ++m_Fails; });
    }
    /// Plays until the level is at that step.
    void reach(eProgress i_Step) {
        ASSERT_TRUE(m_Player.PlayUntil([=] { return level().ProgressState() == i_Step; }));
    }
    /// The first whole cable that is right, or wrong, to cut.
    static DeathChairPowerBoxCable& uncut(bool i_IsRight) {
        const DeathChairPowerBox& box = *level().m_DeathChairPowerBox;
        // A cable is right when its shuffled index is below the number of correct colours: with
        // three on the card, indices 0 to 2 are right and 3 upward are wrong. Cut cables are
        // skipped, so repeated calls work through the whole group.
        for (const Ref<DeathChairPowerBoxCable>& cable : box.m_DeathChairPowerBoxCables)
            if (!cable->IsCut() && (std::size_t(cable->IndexId()) < box.m_CorrectCables.size()) == i_IsRight)
                return *cable;
        // A reference cannot stand for "none", so running out of cables ends the test with an
        // exception.
        throw std::logic_error("no such cable");
    }
    // The screen point is worked out at the moment of the tap, because the camera moves between
    // the steps.
    void tap(const SceneObject& i_Object) { m_Game.Tap(ScreenPointOf(i_Object.Position())); }

    static DeathChair& level() { return *Scene::Find<DeathChair>(); }
    static Screen_DeathChair& screen() { return *Scene::Find<Screen_DeathChair>(eSearch::IncludeInactive); }

    GameHarness m_Game;
    Player m_Player{m_Game};
    std::vector<eProgress> m_Steps;
    int m_Penalties = 0;
    int m_Fails = 0;
};

TEST_F(ElectricChair, GoesThroughEveryStepOnceForEachLockAndLetsHimRunOut) {
    launch();
    ASSERT_TRUE(m_Player.EndLevel());
    using enum DeathChair::eProgressState;
    // The list has to match exactly. AnimationToLock and Lock appear once for each lock, so a
    // chair with another number of locks needs another list here.
    EXPECT_THAT(m_Steps, testing::ElementsAre(HitToPowerBox, AnimationToCutTheCable, CutTheCable, AnimationToLock, Lock,
                                              AnimationToLock, Lock, AnimationToRemoveHelmet, RemoveHelmet, Completed));
    EXPECT_EQ(level().State(), eState::Completed);
    EXPECT_EQ(m_Penalties, 0);
    for (const DeathChair::LockData& lock : level().m_LockDatas) EXPECT_TRUE(lock.Lock->m_Break->IsActiveSelf());
    // The helmet has left the prisoner and hangs under the break position instead.
    EXPECT_EQ(level().m_CharacterDeathChair->m_DeathChairHelmet->Object().Parent(),
              level().m_HelmetBreakPosition.Get());
    EXPECT_TRUE(level().m_CharacterDeathChair->Animator().GetBool(CharacterDeathChair::k_Walk));
}

TEST_F(ElectricChair, TheBoxGivesWayAtTheConfiguredTapOrAtTheFirstOneForLessThanOne) {
    // Each pair holds the configured count and the tap that must open the box. A count of 0 or -2
    // still needs one tap, because the box opens in answer to a tap and not by itself.
    for (const auto& [count, taps] : {std::pair{4, 4}, {1, 1}, {0, 1}, {-2, 1}}) {
        SCOPED_TRACE(count);
        m_Steps.clear();
        launch([count](MiniGamesData::DeathChairData& io_Tuning) { io_Tuning.HitCountToPowerBox = count; });
        reach(eProgress::HitToPowerBox);
        const Animator& box = *level().m_HitToPowerBoxData.Animator;
        // Makes one tap fewer than needed, three for a count of 4 and none for 1, so that the tap
        // after the checks is the deciding one.
        for (int i = 1; i < taps; ++i) tap(level().m_DeathChairPowerBox->Object());
        EXPECT_EQ(level().ProgressState(), eProgress::HitToPowerBox);
        EXPECT_FALSE(box.GetBool("Open"));
        tap(level().m_DeathChairPowerBox->Object());
        EXPECT_EQ(level().ProgressState(), eProgress::AnimationToCutTheCable);
        EXPECT_TRUE(box.GetBool("Open"));
        EXPECT_EQ(level().m_HitToPowerBoxData.HitCountNow, taps);
        // Taps during the camera's move count for nothing.
        tap(level().m_DeathChairPowerBox->Object());
        EXPECT_EQ(level().m_HitToPowerBoxData.HitCountNow, taps);
    }
}

TEST_F(ElectricChair, TheCardShowsTheColoursOfTheFirstShuffledCables) {
    launch();
    const DeathChairPowerBox& box = *level().m_DeathChairPowerBox;
    std::set<int> indices;
    for (const Ref<DeathChairPowerBoxCable>& cable : box.m_DeathChairPowerBoxCables) {
        indices.insert(cable->IndexId());
        for (const Ref<Renderer>& renderer : cable->m_Renderers)
            EXPECT_EQ(renderer->OwnMaterial().MainColor(), box.m_CableColors.at(std::size_t(cable->IndexId())));
    }
    // A set drops duplicates, so equal sizes mean that no index occurs twice. With the largest
    // being size - 1, the indices run from 0 without a gap: five cables give 0 to 4.
    EXPECT_EQ(indices.size(), box.m_DeathChairPowerBoxCables.size());
    EXPECT_EQ(*indices.rbegin(), int(indices.size()) - 1);
    // The correct colours are the first ones in m_CableColors, in the same order as on the card.
    // This is what lets a cable's index alone decide whether it is right.
    for (std::size_t i = 0; i < box.m_CorrectCables.size(); ++i)
        EXPECT_EQ(box.m_CorrectCables[i]->OwnMaterial().MainColor(), box.m_CableColors[i]);
}

TEST_F(ElectricChair, AWrongCableShocksHimAndCostsTimeOnceAndTheRightOnesStillOpenTheWay) {
    launch();
    reach(eProgress::CutTheCable);
    DeathChairPowerBoxCable& wrong = uncut(false);
    const float before = level().TimerNow();
    tap(wrong.Object());
    EXPECT_TRUE(wrong.IsCut());
    EXPECT_FALSE(wrong.IsCutAndCorrect());
    EXPECT_EQ(m_Penalties, 1);
    // The penalty is three seconds: a clock at 40 has to read between 36.5 and 37.5 afterwards.
    EXPECT_NEAR(level().TimerNow(), before - 3, 0.5f); // a tap takes a moment
    EXPECT_TRUE(level().m_CharacterDeathChair->IsShaking());
    // The label needs a frame to catch up with the timer. It shows whole seconds, rounded, so 36.6
    // reads as 37.
    m_Game.Step();
    EXPECT_EQ(screen().m_TimerSec->Text()->Text(), std::to_string(RoundToInt(level().TimerNow())));

    // The clock is read again, so that a second penalty of three seconds would fall well outside
    // the tolerance of half a second.
    const float after = level().TimerNow();
    tap(wrong.Object()); // already cut
    EXPECT_EQ(m_Penalties, 1);
    EXPECT_NEAR(level().TimerNow(), after, 0.5f);

    const std::size_t right = level().m_DeathChairPowerBox->m_CorrectCables.size();
    // Completion is checked before each cut, so it has to come with the last correct cable and no
    // sooner. The wrong cable cut earlier neither counts toward it nor stands in its way.
    for (std::size_t i = 0; i < right; ++i) {
        EXPECT_FALSE(level().m_DeathChairPowerBox->IsCompleted());
        tap(uncut(true).Object());
    }
    EXPECT_TRUE(level().m_DeathChairPowerBox->IsCompleted());
    EXPECT_EQ(level().ProgressState(), eProgress::AnimationToLock);
}

/// The line answers a press, or the start of a stroke, that lands beside the cables: it cuts nothing and costs nothing.
TEST_F(ElectricChair, ATapBesideTheCablesIsToldToLandOnOne) {
    launch();
    reach(eProgress::CutTheCable);
    // Looks for part of the text in all the labels of the scene, so the test does not depend on
    // which label carries the line.
    const auto isSaid = [](std::string_view i_Text) {
        return std::ranges::any_of(Scene::FindAll<Label>(), [&](const Label* i_Label) {
            return i_Label->Text().find(i_Text) != std::string::npos;
        });
    };
    // The line must not be there beforehand, or finding it after the tap would prove nothing.
    ASSERT_FALSE(isSaid("Tap right on a cable"));
    m_Game.Tap(ScreenAt(0.5f, 0.06f));
    EXPECT_TRUE(isSaid("Tap right on a cable"));
    EXPECT_EQ(m_Penalties, 0);
    tap(uncut(false).Object());
    EXPECT_TRUE(isSaid("Wrong colour"));
}

TEST_F(ElectricChair, WithoutTheCountdownNothingIsShownOrLostButAWrongMoveStillCostsTime) {
    launch([](MiniGamesData::DeathChairData& io_Tuning) { io_Tuning.HaveTimer = false; });
    reach(eProgress::CutTheCable);
    EXPECT_FALSE(screen().m_Timer->IsActiveSelf());
    const float before = level().TimerNow();
    tap(uncut(false).Object());
    // With the countdown off, the penalty alone changes the timer, so the comparison can be exact
    // where the test with the countdown needs a tolerance.
    EXPECT_EQ(level().TimerNow(), before - 3);
    m_Game.Run(60);
    EXPECT_EQ(level().TimerNow(), before - 3);
    EXPECT_EQ(level().ProgressState(), eProgress::CutTheCable);
    EXPECT_EQ(m_Fails, 0);
}

TEST_F(ElectricChair, HeIsHeldByHisLimbsAndAShockFreesHisArmsUntilItEnds) {
    launch();
    m_Game.Run(1.5f);
    CharacterDeathChair& prisoner = *level().m_CharacterDeathChair;
    const Ragdoll& ragdoll = *prisoner.Skin()->Ragdoll;
    // Held means that the body is kinematic, so physics does not move it. One free muscle is
    // enough for false, while a group without muscles would count as held.
    const auto isHeld = [&](eMuscleGroup i_Group) {
        bool held = true;
        for (const Ref<Muscle>& muscle : ragdoll.Muscles())
            if (muscle->Group == i_Group) held = held && muscle->Body->IsKinematic();
        return held;
    };
    EXPECT_EQ(ragdoll.Mode(), Ragdoll::eMode::Active);
    for (const eMuscleGroup group : {eMuscleGroup::Arm, eMuscleGroup::Hand, eMuscleGroup::Leg})
        EXPECT_TRUE(isHeld(group));

    prisoner.PlayHitAnimation();
    const int left = prisoner.DieAnimationCount();
    prisoner.PlayHitAnimation();
    // A shock that comes during another adds its pulses to those still left and does not start the
    // count over: with 2 left, the new count is 2 + k_HitPulses.
    EXPECT_EQ(prisoner.DieAnimationCount(), left + CharacterDeathChair::k_HitPulses);
    EXPECT_FALSE(isHeld(eMuscleGroup::Arm));
    EXPECT_TRUE(isHeld(eMuscleGroup::Hand));
    EXPECT_TRUE(prisoner.m_DeathChairHelmet->m_DieLighting->IsPlaying());
    // The last pulse has its own pause.
    ASSERT_TRUE(m_Game.RunUntil([&] { return !isHeld(eMuscleGroup::Hand); }, 2));
    // The release of the hands marks the end of the shock: the shaking is over by then, while the
    // legs stay held.
    EXPECT_FALSE(prisoner.IsShaking());
    EXPECT_TRUE(isHeld(eMuscleGroup::Leg));

    prisoner.PlayDeath();
    // An ordinary shock ended within the two seconds allowed above; after PlayDeath() he still
    // shakes after five.
    m_Game.Run(5);
    EXPECT_TRUE(prisoner.IsShaking());
}

/// Time runs out while the camera moves to the next step: the step never comes, nor the loss twice.
class ElectricChairTimeOut : public ElectricChair, public testing::WithParamInterface<eProgress> {};

TEST_P(ElectricChairTimeOut, DuringAMoveTheStepAfterItNeverComes) {
    const eProgress move = GetParam();
    // The same play on the same frames reaches the move at the same moment, so a first run finds how much time that
    // takes, and the second gives a countdown that ends a third of a second into it.
    constexpr float k_Plenty = 500;
    // The first run must not time out, hence the large value. If 480 s are left when the move
    // begins, used is 20, and the second run gets 20.3 s.
    launch([](MiniGamesData::DeathChairData& io_Tuning) { io_Tuning.Timer = k_Plenty; });
    reach(move);
    const float used = k_Plenty - level().TimerNow();
    m_Game.Relaunch();
    // The steps of the first run are dropped, so the checks below speak of the second run alone.
    m_Steps.clear();
    launch([used](MiniGamesData::DeathChairData& io_Tuning) { io_Tuning.Timer = used + 0.3f; });
    reach(move);

    ASSERT_TRUE(m_Game.RunUntil([] { return level().ProgressState() == eProgress::Fail; }, 1));
    // Four more seconds give the interrupted move time to finish. If it still led to its next
    // step, that step and not Fail would be the last one recorded.
    m_Game.Run(4);
    EXPECT_EQ(m_Steps.back(), eProgress::Fail);
    EXPECT_EQ(std::ranges::count(m_Steps, eProgress::Fail), 1);
    EXPECT_EQ(m_Fails, 1);
    // Each of these hints belongs to a step the player works at, so none may be left on, or
    // switched on by the late end of a move, once the level has failed.
    for (const Ref<SceneObject>& hint :
         {screen().m_HintTapToDoor, screen().m_CutTheCable, screen().m_HandLock, screen().m_Helmet})
        EXPECT_FALSE(hint->IsActiveSelf()) << hint->Name();
}

// The last argument names each case after its step. The test library accepts letters, digits and
// underscores in such names, which an enumerator's name satisfies.
INSTANTIATE_TEST_SUITE_P(EachMove, ElectricChairTimeOut,
                         testing::Values(eProgress::AnimationToCutTheCable, eProgress::AnimationToLock,
                                         eProgress::AnimationToRemoveHelmet),
                         [](const testing::TestParamInfo<eProgress>& i_Info) { return EnumName(i_Info.param); });

} // namespace
} // namespace Cellblock
