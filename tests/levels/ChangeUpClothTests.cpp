/*
 * Takes the clothes-changing level through undressing, washing and dressing with taps, holds and
 * drags at points projected from the scene onto the screen, and tries the hose nozzle by itself in
 * a plain harness. The fixture launches the level and keeps the last washing progress that an
 * event reported. The gesture tests first let the simulated player play up to the step they are
 * about, then make their own gestures, each followed by a pause in which the level can respond.
 */
#include "content/levels/changeclothes/ShowerRoom.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "minigame/markers/Marker.h"
#include "minigames/chores/changeclothes/ChangeUpCloth.h"
#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"
#include "minigames/chores/changeclothes/GunChangeCloth.h"
#include "minigames/chores/changeclothes/JailDress.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using enum ChangeUpCloth::eStateProgression;

class ChangingClothes : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::ChangeUpCloth}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        CharacterChangeUpCloth::OnBathProgressUpdated.Subscribe([this](float i_Progress) { m_Progress = i_Progress; });
    }

    static ChangeUpCloth& level() { return *Scene::Find<ChangeUpCloth>(); }
    static SceneObject& prisoner() { return level().m_CharacterChangeUpCloth->Object(); }
    static Vec2 onPrisoner(float i_Height) { return ScreenPointOf(prisoner().Position() + k_Up * i_Height); }
    static Vec2 onDress() { return ScreenPointOf(level().m_JailDress->Object().Position()); }

    // The player may reach the step with his finger still down, so it is lifted here; the test's
    // own gesture then begins with a new press.
    void reach(ChangeUpCloth::eStateProgression i_Step) {
        ASSERT_TRUE(m_Player.PlayUntil([=] { return level().StateProgression() == i_Step; }));
        touch(m_Game.Touch().Release());
    }
    void touch(Routine i_Gesture) {
        ASSERT_TRUE(m_Game.Play(std::move(i_Gesture)));
        m_Game.Run(0.6f);
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    float m_Progress = 0;
};

TEST(HoseNozzle, SettlesWhereItWasAimedWhenTheSprayStops) {
    Harness app;
    SceneObject& hose = Scene::Create("Hose");
    auto& nozzle = hose.Add<GunChangeCloth>();
    nozzle.m_Root = hose.AddChild("Root");
    nozzle.m_CreatePosition = nozzle.m_Root->AddChild("Mouth");

    nozzle.SetTarget(Vec3(5, 0, 5));
    app.Run(0.05f);
    const Quat stopped = nozzle.m_Root->Rotation();
    // Guards the last check: a nozzle that had never turned would also stay where it was. The
    // target lies 45 degrees off the z axis, and 0.05 s is enough to get more than 10 of them.
    ASSERT_GT(Angle(stopped, Quat()), 10) << "the root has not begun to turn";
    nozzle.StopAttack();
    app.Run(1);
    // Half a degree rules out both turning on towards the target and swinging back.
    EXPECT_LT(Angle(nozzle.m_Root->Rotation(), stopped), 0.5f);
}

TEST_F(ChangingClothes, GarmentsComeOffInAnyOrderAndOnlyOnce) {
    reach(WaitDownToClothTrigger);
    std::string hint = Scene::FindByName("TakeOff")->GetInChildren<Label>()->Text();
    // The search below is case-sensitive, so the hint and the garment names are both put in lower
    // case.
    std::ranges::transform(hint, hint.begin(), ::tolower);
    for (const ChangeUpCloth::ClothData& garment : level().m_Clothes) {
        std::string name = garment.Cloth->Object().Name();
        std::ranges::transform(name, name.begin(), ::tolower);
        EXPECT_NE(hint.find(name), std::string::npos) << "the hint does not name the " << name;
    }

    const auto worn = [] { return std::ranges::count_if(level().m_Clothes, &ChangeUpCloth::ClothData::IsWorn); };
    // The first tap takes the shoes, one of four garments. The second finds bare feet and the
    // third misses him, so the count has to stay at 3.
    for (const Vec2& point : {onPrisoner(0.1f), onPrisoner(0.1f), ScreenAt(0.05f, 0.6f)}) {
        touch(m_Game.Touch().Tap(point));
        EXPECT_EQ(worn(), 3);
    }
    EXPECT_TRUE(Visible("BareFeet") && Visible("WornJacket"));
    EXPECT_FALSE(Visible("WornShoes"));

    // Three taps for the three garments left; two of them come off at the same height, so that
    // point is tapped twice.
    for (const float height : {0.55f, 1.f, 1.f}) touch(m_Game.Touch().Tap(onPrisoner(height)));
    EXPECT_EQ(level().StateProgression(), WaitDownWaterGun);
}

TEST_F(ChangingClothes, OnlyAHitWashesAndTheSecondSideNeedsANewPress) {
    reach(WaitDownWaterGun);
    touch(m_Game.Touch().Hold(ScreenAt(0.05f, 0.6f), 2));
    EXPECT_EQ(m_Progress, 0);

    const Vec3 facing = prisoner().Forward();
    touch(m_Game.Touch().Hold(onPrisoner(0.8f), 10));
    // Ten seconds would be long enough to go on, yet the progress has to stop near the half, with
    // him turned round: a dot product below -0.99 is a turn of more than about 172 degrees. Only
    // the new press below washes the other side.
    EXPECT_NEAR(m_Progress, 0.53f, 0.03f);
    EXPECT_LT(Dot(facing, prisoner().Forward()), -0.99f);

    touch(m_Game.Touch().Hold(onPrisoner(0.8f), 4));
    EXPECT_EQ(level().StateProgression(), WaitDownToDressTrigger);
}

TEST_F(ChangingClothes, ASuitDroppedAnywhereButOnHimGoesBackToItsPlace) {
    reach(WaitDownToDressTrigger);
    const Vec3 offered = level().m_JailDress->Object().Position();
    // The last is before the guard, past the prisoner, slowly enough to let go of it there.
    for (const Vec2& corner : {ScreenAt(0.99f, 0.01f), ScreenAt(0.01f, 0.8f), ScreenAt(0.1f, 0.55f)}) {
        touch(m_Game.Touch().Drag(onDress(), corner, 1.5f));
        ASSERT_EQ(level().StateProgression(), WaitDownToDressTrigger);
        // Adds to the pause in touch(), giving the suit 1.2 s in all to get back before its place
        // is compared.
        m_Game.Run(0.6f);
        EXPECT_LT(Distance(level().m_JailDress->Object().Position(), offered), 0.02f);
    }
    touch(m_Game.Touch().Drag(onDress(), onPrisoner(0.9f), 0.5f));
    EXPECT_EQ(level().StateProgression(), Completed);
    EXPECT_TRUE(Visible("PlayerOrange"));
    EXPECT_FALSE(Visible("Boxers"));
}

/// Holds the joystick that way for a while and returns how far the camera came to a side wall of the room.
Routine steerFor(Finger& i_Finger, Vec3 i_Direction, float i_Seconds, float& o_Closest) {
    for (const double end = Time::RealNow() + i_Seconds; Time::RealNow() < end;) {
        co_await SteerAlong(i_Finger, i_Direction);
        // The walls stand at plus and minus k_HalfWidth, so the absolute value gives the distance
        // to the nearer one, negative once the camera is outside. With a half width of 3, a camera
        // at x = -2.6 is 0.4 away. The minimum builds on what the caller passed in, so that must
        // start large.
        o_Closest = std::min(o_Closest, ShowerRoom::k_HalfWidth - std::abs(Camera::Main()->Object().Position().x));
    }
    co_await i_Finger.Release();
}

TEST_F(ChangingClothes, TheCameraStaysInsideTheRoomWhereverHeWalks) {
    level().m_Marker->Object().SetActive(false); // it would take him to the showers
    for (const float yaw : {90.f, 45.f, -90.f, -45.f, 135.f}) {
        // Each direction starts from the same place, so where the last walk ended does not matter.
        prisoner().SetPosition(ShowerRoom::k_Start);
        // The greatest distance possible, that of a camera in the middle of the room, so any step
        // aside lowers it.
        float closest = ShowerRoom::k_HalfWidth;
        ASSERT_TRUE(m_Game.Play(steerFor(m_Game.Touch(), Euler(0, yaw, 0) * k_Forward, 3, closest)));
        EXPECT_GT(closest, 0.2f) << yaw << " degrees, with him at x = " << prisoner().Position().x;
    }
}

} // namespace
} // namespace Cellblock
