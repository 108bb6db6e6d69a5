/*
 * Checks where the main camera ends up and how it gets there when poses, zones, virtual cameras,
 * shakes and resets compete for it. The tests read either the camera's own position or that of the
 * rig behind it, since a pose can move the two differently. Some of them need launch or build
 * first, because the camera objects are looked up in the running scene.
 */
#include "content/kit/Cameras.h"
#include "content/kit/People.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Display.h"
#include "framework/core/GameManager.h"
#include "minigame/EmptyStage.h"
#include "minigame/cameras/CameraFOVSize.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/CameraShake.h"
#include "minigame/cameras/CameraShaker.h"

namespace Cellblock {
namespace {

using Cameras = EmptyStage;

Vec3 eye() {
    return Camera::Main()->Object().Position();
}
Vec3 rigPosition() {
    return CameraRoot::Instance().Object().Position();
}

TEST_F(Cameras, APoseIsReachedAfterItsDelayAndTimeOrAtOnce) {
    Ref<CameraAnimation> near, far;
    build([&](SceneObject& i_Root) {
        near = AddCameraPose(i_Root, "Near", Shot::From({1, 2, 3}, {0, 1, 0}));
        far = AddCameraPose(i_Root, "Far", Shot::From({-8, 9, 4}, {2, 0, 2}, 1));
        // The delay of 0.5 s comes before the move of 1 s. After 0.45 s the camera must not have
        // left the near pose, and after 1.55 s in total, just past the 1.5 s, it must have
        // arrived.
        far->m_Delay = 0.5f;
    });
    near->Activate(true);
    EXPECT_THAT(eye(), IsWithin(1e-3f, Vec3(1, 2, 3)));
    far->Activate();
    m_Game.Run(0.45f);
    EXPECT_THAT(eye(), IsWithin(1e-3f, Vec3(1, 2, 3)));
    m_Game.Run(1.1f);
    EXPECT_THAT(eye(), IsWithin(1e-3f, Vec3(-8, 9, 4)));
}

TEST_F(Cameras, ZonesSwitchThePoseAndTheRigNeverLagsFurtherThanAllowed) {
    Ref<SceneObject> player;
    build([&](SceneObject& i_Root) {
        // The player starts at the centre of the zone's box, so the first second shows that being
        // there from the beginning selects no pose.
        player = AddPlayer(i_Root, {}).Object();
        AddCameraZone(AddCameraZones(i_Root, {}), "InCell", {.At = {9, 0, 9}},
                      AddTriggerBox(i_Root, "Cell", {}, Vec3(2)));
    });
    CameraRoot& rig = CameraRoot::Instance();
    m_Game.Run(1);
    EXPECT_EQ(rig.LastCameraAnimationName, "") << "starting inside a zone is not entering it";

    player->SetPosition({5, 0, 0});
    m_Game.Run(2);
    EXPECT_EQ(rig.LastCameraAnimationName, "Default");
    player->SetPosition({25, 0, 0});
    m_Game.Step();
    // The player has jumped 20 m in one frame. Smoothing alone would leave the rig far behind, so
    // it is pulled to exactly MaxDeltaXZ from him.
    EXPECT_NEAR(rigPosition().x, 25 - rig.m_FollowData.MaxDeltaXZ, 1e-3f);

    player->SetPosition({});
    m_Game.Run(2);
    EXPECT_THAT(rigPosition(), IsWithin(1e-3f, Vec3(9, 0, 9)));
}

TEST_F(Cameras, AResetTakesTheCameraBackFromALevelsVirtualOnes) {
    launch();
    // Taken before a virtual camera is added, as this is the view that the reset has to restore.
    const Vec3 onRig = eye();
    build([](SceneObject& i_Root) { i_Root.Add<CameraEnableZero>(); });
    build([](SceneObject& i_Root) { AddVirtualCamera(i_Root, "Close", Shot::From({1, 1, 1}, {})); });
    m_Game.Run(1);
    EXPECT_THAT(eye(), IsWithin(1e-3f, Vec3(1, 1, 1)));

    GameManager::Instance().ResetGame();
    m_Game.Run(2);
    EXPECT_THAT(eye(), IsWithin(1e-3f, onRig));
}

TEST_F(Cameras, ANarrowScreenWidensTheView) {
    EXPECT_EQ(CameraFOVSize().GetFov(), 60);
    build([](SceneObject& i_Root) { i_Root.Add<CameraEnableZero>(); }); // the view comes through a virtual camera
    // The narrower window comes first, so the return to 60 degrees in the second round shows that
    // the view is worked out again when the size changes and not widened for good.
    for (const auto& [size, degrees] : {std::pair{IVec2(1080, 2340), 72.8f}, {IVec2(1080, 1920), 60.f}}) {
        Display::SetWindowSize(size);
        m_Game.Step();
        EXPECT_NEAR(Camera::Main()->FieldOfView(), degrees, 0.01f);
    }
}

TEST_F(Cameras, AShakeYieldsOnlyToItsEqualsAndEndsInRealTime) {
    launch();
    CameraShake& shake = *Scene::Find<CameraShake>();
    const ShakeData strong{.IsWork = true, .ShakeTime = 0.3f, .Priority = 2},
        weak{.IsWork = true, .ShakeTime = 9, .Priority = 1};
    // With game time stopped, the 0.3 s of the strong shake can run out only in real time.
    Time::SetScale(0);
    shake.NewShakeEvent(&strong);
    // The weak shake would last 9 s. If it had replaced the strong one, or were taken up after it,
    // the camera would still be off its place at 0.4 s.
    shake.NewShakeEvent(&weak);
    m_Game.Run(0.2f);
    EXPECT_NE(shake.Object().LocalPosition(), Vec3(0));
    m_Game.Run(0.2f);
    EXPECT_EQ(shake.Object().LocalPosition(), Vec3(0));
}

TEST_F(Cameras, TheHorizonStaysLevelOnTheShortestWayBetweenTwoPoses) {
    Ref<CameraAnimation> above, behind;
    build([&](SceneObject& i_Root) {
        above = AddCameraPose(i_Root, "Above", {.Pitch = 60, .Yaw = 20});
        behind = AddCameraPose(i_Root, "Behind", {.Pitch = -10, .Yaw = 220, .Time = 1});
    });
    above->Activate(true);
    behind->Activate();
    // Thirty frames are half of the one second move. Pitch goes from 60 to -10, so its middle is
    // 25. Yaw from 20 to 220 is shorter backwards, 160 degrees against 200, so its middle is 20 -
    // 80 = -60, that is 300.
    m_Game.Step(30);
    EXPECT_THAT(CameraRoot::Instance().Rotation(), IsWithin(0.1f, Vec3(25, 300, 0)));
}

TEST_F(Cameras, ABurstOfNoiseRisesHoldsAndDiesAway) {
    Ref<CameraShaker> shaker;
    build([&](SceneObject& i_Root) {
        VirtualCamera& camera = AddVirtualCamera(i_Root, "Stab", {});
        shaker = camera.Object().Add<CameraShaker>();
        shaker->Camera = camera;
        shaker->Noise = camera.Object().Add<CameraNoise>();
    });
    // Measured against the virtual camera's own rotation, so that the angle holds just what the
    // noise adds.
    const auto tilt = [&] { return Angle(Camera::Main()->Object().Rotation(), shaker->Object().Rotation()); };
    shaker->ShakeCameraSimple(5, 8, 0.5f);
    m_Game.Run(0.5f);
    EXPECT_GT(tilt(), 0.5f);
    m_Game.Run(0.3f);
    EXPECT_LT(tilt(), 0.001f);
}

TEST_F(Cameras, AResetBeforeTheFirstFrameLeavesOneLevelAndTheCamera) {
    m_Game.Launch();
    int loads = 0;
    GameManager::OnMiniGameLoaded.Subscribe([&] { ++loads; });
    GameManager::Instance().IsAutoStart = true;
    // No frame runs between the launch and this reset, so the start of the game and the reset
    // could both bring in a level. The counter shows that one load is reported.
    GameManager::Instance().ResetGame();
    m_Game.Run(2);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(GameHarness::CurrentMiniGame());
    EXPECT_TRUE(Camera::Main());
}

} // namespace
} // namespace Cellblock
