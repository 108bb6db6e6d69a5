/*
 * Drives a CameraBrain with virtual cameras and checks which one is live and where the brain puts
 * the object it sits on. The tests share a pattern: a Harness, a Main object with Camera and
 * CameraBrain, then cameras added in a chosen order. Changes are followed by Step or Run before
 * the result is read.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

namespace Engine {
namespace {

VirtualCamera& addCameraAt(const std::string& i_Name, float i_X) {
    return Scene::Create("Set").AddChild(i_Name, {i_X, 0, 0}).Add<VirtualCamera>();
}

TEST(VirtualCameras, TheBrainCutsToTheFirstBlendsToTheNextAndFallsBack) {
    Harness app;
    SceneObject& main = Scene::Create("Main");
    const auto& camera = main.Add<Camera>();
    const auto& brain = main.Add<CameraBrain>();
    VirtualCamera& first = addCameraAt("First", 2);
    app.Step();
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(main.Position().x, 2);

    VirtualCamera& second = addCameraAt("Second", 10);
    second.m_FieldOfView = 40;
    app.Run(0.5f);
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_EQ(brain.LiveName(), "Second");
    // Half a second is half of the blend: from x 2 to 10 that gives 2 + 0.5 * 8 = 6, and midway
    // between fields of view of 60 and 40 is 50.
    EXPECT_NEAR(main.Position().x, 6, 0.01f);
    EXPECT_NEAR(camera.FieldOfView(), 50, 0.01f);

    second.Object().DestroyNow();
    app.Step();
    EXPECT_NEAR(main.Position().x, 6, 0.1f) << "an interrupted blend must not jump";
    app.Run(1);
    EXPECT_EQ(main.Position().x, 2);

    first.SetEnabled(false);
    // With no camera enabled the brain must leave the object where it is put, so this write has to
    // survive the step.
    main.SetPosition({-1, 0, 0});
    app.Step();
    EXPECT_EQ(brain.LiveName(), "");
    EXPECT_EQ(main.Position().x, -1);
}

TEST(VirtualCameras, ASoloCameraWinsAndTracksItsTargets) {
    Harness app;
    SceneObject& main = Scene::Create("Main");
    main.Add<Camera>();
    main.Add<CameraBrain>();
    VirtualCamera& solo = addCameraAt("Solo", 0);
    solo.m_Follow = solo.m_LookAt = addCameraAt("Target", 5).Object();
    solo.m_FollowOffset = {3, 0, 0};
    // Target carries a camera of equal priority that is enabled later, so without the solo it
    // would be the live one.
    VirtualCamera::SetSolo(solo);
    app.Step();
    // The target's 5 plus the offset of 3 is 8, and from there the target lies towards negative x.
    EXPECT_EQ(main.Position(), Vec3(8, 0, 0));
    EXPECT_LT(Distance(main.Forward(), -k_Right), 1e-4f);
}

TEST(VirtualCameras, OneOfAHigherPriorityIsLiveHoweverLateTheOthersAreEnabled) {
    Harness app;
    SceneObject& main = Scene::Create("Main");
    main.Add<Camera>();
    const auto& brain = main.Add<CameraBrain>();
    addCameraAt("Level", 2);
    VirtualCamera& fallback = addCameraAt("Fallback", 5);
    fallback.m_Priority = -1;
    app.Step();
    EXPECT_EQ(brain.LiveName(), "Level") << "enabled later, but below";

    addCameraAt("Later", 7);
    app.Step();
    EXPECT_EQ(brain.LiveName(), "Later") << "among equals, the last enabled";
    Scene::FindByName("Later")->DestroyNow();
    Scene::FindByName("Level")->DestroyNow();
    app.Step();
    EXPECT_EQ(brain.LiveName(), "Fallback");
}

} // namespace
} // namespace Engine
