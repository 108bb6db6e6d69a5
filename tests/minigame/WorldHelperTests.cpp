/*
 * Checks small scene helpers by letting simulated time pass and then reading the state or the
 * events that result. The easing test is plain arithmetic and the decor test runs on a Harness,
 * while the others share the EmptyStage fixture and move its clock through m_Game. Those call
 * build or launch before they exercise a helper, and the lengths of their steps belong to what is
 * expected.
 */
#include "content/kit/People.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameManager.h"
#include "minigame/EmptyStage.h"
#include "minigame/core/HapticSpawnManager.h"
#include "minigame/core/SplashScreenManager.h"
#include "minigame/world/DecorSpawner.h"
#include "minigame/world/Easing.h"
#include "minigame/world/ExplosionTimeTrigger.h"
#include "minigame/world/Mover.h"
#include "minigame/world/Scaler.h"

#include <set>

namespace Cellblock {
namespace {

using testing::ElementsAre;
using WorldHelpers = EmptyStage;

TEST(Easing, EveryFamilyRunsFromZeroToOneAndItsOutMirrorsItsIn) {
    EXPECT_EQ(Easing::Quadratic::Out(0.5f), 0.75f);
    EXPECT_EQ(Easing::Quadratic::In(0.5f), 0.25f);
    // The loop below relies on this numbering: with In, Out and InOut in threes up to 3 and 30, it
    // starts at 1 and visits 4, 7 and so on to 28, which is ten families.
    EXPECT_EQ(int(Easing::Type::QuadraticInOut), 3);
    EXPECT_EQ(int(Easing::Type::BounceInOut), 30);
    for (int first = int(Easing::Type::QuadraticIn); first <= int(Easing::Type::BounceIn); first += 3) {
        const auto in = Easing::Type(first), out = Easing::Type(first + 1), inOut = Easing::Type(first + 2);
        for (const Easing::Type type : {in, out, inOut}) {
            EXPECT_NEAR(Easing::Ease(type, 0), 0, 1e-3f) << int(type);
            EXPECT_NEAR(Easing::Ease(type, 1), 1, 1e-3f) << int(type);
            EXPECT_NEAR(ApplyEase(Easing::TweenEase(type), 0.3f), Easing::Ease(type, 0.3f), 1e-5f) << int(type);
        }
        EXPECT_NEAR(Easing::Ease(inOut, 0.5f), 0.5f, 1e-3f) << first;
        // For the quadratic at 0.2, In(0.8) is 0.64, so Out must be 0.36.
        for (const float k : {0.2f, 0.7f})
            EXPECT_NEAR(Easing::Ease(out, k), 1 - Easing::Ease(in, 1 - k), 1e-3f) << first;
        EXPECT_LT(Easing::Ease(in, 0.25f), Easing::Ease(out, 0.25f)) << first;
    }
    EXPECT_EQ(Easing::Cubic::In(0.5f), 0.125f);
    EXPECT_EQ(Easing::TweenEase(Easing::Type::SinusoidalOut), eEase::OutSine);
}

TEST(DecorSpawner, StrewsItsPicksOverItsRectangleAndReplacesThemOnASecondSpawn) {
    Harness app;
    auto& spawner = Scene::Create("Yard").Add<DecorSpawner>();
    spawner.spawn();
    EXPECT_EQ(spawner.Object().ChildCount(), 0);
    spawner.m_Prefabs = {{"Cone", [](SceneObject&) {}}, {"Crate", [](SceneObject&) {}}};
    spawner.m_Count = 40;
    spawner.m_SizeSpawn = {4, 2};
    spawner.m_Scale = {1, 2};
    spawner.spawn();
    // The second spawn has to clear away the first one's children, or the count below would be 80.
    spawner.spawn();
    app.Step();
    ASSERT_EQ(spawner.Object().ChildCount(), 40);
    std::set<std::string> names;
    for (const SceneObject* decoration : spawner.Object().Children()) {
        names.insert(decoration->Name());
        const Vec3 at = decoration->LocalPosition(), ahead = decoration->Forward(), scale = decoration->LocalScale();
        // The rectangle is centred on the spawner, so a size of 4 by 2 allows 2 either way in x
        // and 1 in z.
        EXPECT_TRUE(std::abs(at.x) <= 2 && at.y == 0 && std::abs(at.z) <= 1) << at.x << ", " << at.z;
        const float heading = std::atan2(ahead.x, ahead.z) * 180 / k_Pi; // whole degrees about the vertical alone
        EXPECT_NEAR(heading, std::round(heading), 1e-2f);
        EXPECT_NEAR(ahead.y, 0, 1e-5f);
        EXPECT_TRUE(scale.x == scale.z && scale.x >= 1 && scale.x <= 2);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Cone", "Crate"}));
}

TEST_F(WorldHelpers, ATriggerReportsOnlyTheChangesOfItsOwnTarget) {
    Ref<TriggerGameObject> trigger;
    Ref<SceneObject> target;
    std::vector<bool> reports;
    build([&](SceneObject& i_Root) {
        target = i_Root.AddChild("Target", {-9, 1, 0});
        target->Add<SphereCollider>(0.1f);
        target->Add<SphereCollider>(0.1f, Vec3(-1.5f, 0, 0));
        target->AddChild("Carried", {4, 0, 0}).Add<SphereCollider>(0.1f);
        trigger = AddTriggerBox(i_Root, "Zone", {}, {2, 2, 2});
        trigger->m_Target = target;
        trigger->OnTriggerUpdated.Subscribe(
            [&](TriggerGameObject&, bool i_IsInside, SceneObject&) { reports.push_back(i_IsInside); });
    });
    const auto moveTo = [&](float i_X) {
        target->SetPosition({i_X, 1, 0});
        m_Game.Step(3);
    };

    moveTo(-4); // only what it carries is inside
    EXPECT_THAT(reports, ElementsAre());
    // The target's own colliders stand at 0 and -1.5, then 0.75 and -0.75, then 1.5 and 0. One of
    // them is inside at each stop, so the handover between them must not report a leave or a
    // second entry.
    for (const float x : {0.f, 0.75f, 1.5f}) moveTo(x); // one collider, both, the other
    EXPECT_THAT(reports, ElementsAre(true));

    // Switching the zone off forgets the target without reporting false. Once it is on again the
    // target, which has not moved, counts as a new entry, hence the second true before the final
    // false.
    trigger->Object().SetActive(false);
    EXPECT_FALSE(trigger->IsHaveTrigger());
    trigger->Object().SetActive(true);
    moveTo(1.5f);
    moveTo(9);
    EXPECT_THAT(reports, ElementsAre(true, true, false));
}

TEST_F(WorldHelpers, AnExplosionThrowsBodiesOutwardsExceptTheIgnoredOnes) {
    Ref<RigidBody> thrown, spared;
    Ref<SceneObject> blast;
    build([&](SceneObject& i_Root) {
        const auto addBall = [&](float i_X) -> RigidBody& {
            SceneObject& ball = i_Root.AddChild("Ball", {i_X, 5, 0});
            ball.Add<SphereCollider>(0.2f);
            ball.Add<RigidBody>(2.f).SetUseGravity(false);
            return ball.Require<RigidBody>();
        };
        thrown = addBall(1);
        spared = addBall(-1);
        blast = i_Root.AddChild("Blast", {0, 5, 0});
        blast->Add<SphereCollider>(2.f).SetTrigger();
        // The null entry comes first on purpose: it must neither fail nor keep the body after it
        // from being spared.
        blast->Add<ExplosionTimeTrigger>().m_IgnoreBodies = {nullptr, spared};
    });
    m_Game.Run(0.2f);
    EXPECT_THAT(thrown->Velocity(), IsWithin(0.05f, Vec3(3, 0, 0)));
    EXPECT_THAT(spared->Velocity(), IsWithin(0.001f, Vec3(0)));
    EXPECT_FALSE(blast->IsActiveSelf());
}

TEST_F(WorldHelpers, AResetRewindsTweenBehavioursUnlessTheirIdIsReserved) {
    launch();
    const auto addPulse = [](int i_Id) -> SceneObject& {
        return Scene::Build("Pulse", [i_Id](SceneObject& i_Root) {
            auto& pulse = i_Root.Add<Scaler>();
            pulse.PlayWhenEnabled = pulse.UseTweenID = true;
            pulse.TweenID = i_Id;
            pulse.FinalScale = Vec3(11);
            pulse.Duration = 10;
            // A share of the duration, not seconds: half of the way from 1 to 11 gives the 6
            // expected below, where half a second of ten would give 1.5.
            pulse.StartTime = 0.5f;
        });
    };
    SceneObject& plain = addPulse(TweenIds::Default);
    SceneObject& reserved = addPulse(TweenIds::NoKillOnReset);
    EXPECT_NEAR(plain.LocalScale().x, 6, 0.01f);

    GameManager::Instance().ResetGame();
    m_Game.Run(2);
    // The rewound pulse must also stay at rest, while the reserved one goes on from 6 by one unit
    // a second and reaches 8.
    EXPECT_EQ(plain.LocalScale().x, 1);
    EXPECT_NEAR(reserved.LocalScale().x, 8, 0.05f);
}

TEST_F(WorldHelpers, ARelativeMoverBeginsEachRunWhereItFirstStood) {
    Ref<Mover> mover;
    build([&](SceneObject& i_Root) {
        mover = i_Root.AddChild("Arrow", {1, 0, 0}).Add<Mover>();
        mover->FinalPosition = {0, 2, 0};
        mover->IsRelative = true;
    });
    mover->StartAnimation();
    m_Game.Run(0.5f);
    // Restarted in mid-flight, the mover must go back to (1, 0, 0) first. Adding the offset to
    // wherever it had got to would carry it past the y of 2.
    mover->StartAnimation();
    m_Game.Run(1.1f);
    EXPECT_THAT(mover->Object().Position(), IsWithin(0.001f, Vec3(1, 2, 0)));
}

TEST_F(WorldHelpers, OnlyAFramesTopHapticPlaysAndADroppedOneRestartsTheGap) {
    launch();
    m_Game.Run(0.2f);
    std::vector<eHaptic> played;
    Device::OnHaptic.Subscribe([&](eHaptic i_Haptic) { played.push_back(i_Haptic); });

    // The first cue is switched off, so its 99 does not count. Of the two that share the top
    // priority of 9, the earlier one plays.
    for (const HapticDataV2& cue : {HapticDataV2{false, eHaptic::Failure, 99},
                                    {true, eHaptic::Warning, 5},
                                    {true, eHaptic::Success, 9},
                                    {true, eHaptic::Selection, 9}})
        cue.Haptic();
    m_Game.Step();
    // The second cue comes to nothing although 0.14 seconds have gone by since the Success,
    // because the first dropped cue began the gap anew. Further down, 0.12 seconds without a
    // request in between are enough.
    for (const float gap : {0.07f, 0.07f}) {
        HapticDataV2{}.Haptic();
        m_Game.StepBy(gap);
    }
    EXPECT_THAT(played, ElementsAre(eHaptic::Success));

    m_Game.StepBy(0.06f);
    HapticDataV2{}.Haptic();
    m_Game.StepBy(0.06f);
    EXPECT_THAT(played, ElementsAre(eHaptic::Success, eHaptic::LightImpact));
}

TEST_F(WorldHelpers, AResetRestoresTheShadowDistanceThatALevelChanged) {
    launch();
    const float usual = ShadowSettings::Current().Distance;
    // The two times add up to 1.5 seconds, so the change is complete by the second look, at 1.6.
    ShadowStartData{.m_Distance = 5}.Init(1, 0.5f);
    m_Game.Run(0.4f);
    EXPECT_EQ(ShadowSettings::Current().Distance, usual);
    m_Game.Run(1.2f);
    EXPECT_EQ(ShadowSettings::Current().Distance, 5);

    std::optional<float> afterReset;
    // Read inside the event, so the distance must already be restored when listeners hear of the
    // reset. If the event never came, the empty optional would fail the comparison.
    GameManagerBase::OnGameReset.Subscribe([&] { afterReset = ShadowSettings::Current().Distance; });
    GameManager::Instance().ResetGame();
    m_Game.Run(1);
    EXPECT_EQ(afterReset, usual);
}

TEST_F(WorldHelpers, TheLogoSplashCountsAsFinishedHalfWayThroughItsLastFade) {
    // The flag has to be set before launch, which starts the game that reads it.
    m_Game.AmendScene([](SceneObject& i_Root) {
        i_Root.GetInChildren<SplashScreenManager>(eSearch::IncludeInactive)->ShowSplash = true;
    });
    launch();
    const SplashScreenManager& splash = SplashScreenManager::Instance();
    ASSERT_TRUE(m_Game.RunUntil([&] { return splash.IsFinished; }));
    EXPECT_NEAR(Time::Now(), 3.375f, 0.02f);
}

} // namespace
} // namespace Cellblock
