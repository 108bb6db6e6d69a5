/*
 * Drives small scene components on a bare Harness and checks their results against numbers worked
 * out by hand. The fixture supplies the game loop and a root object. A test attaches components to
 * the root or its children, sets their public fields, advances time with Run, Step or StepBy, and
 * then reads transforms, materials or a log. In the timed tests the count and length of the frames
 * are part of the expected number, so changing either means working it out again.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/GameManagerBase.h"
#include "minigame/EmptyStage.h"
#include "minigame/world/ClearInRestart.h"
#include "minigame/world/Destroyer.h"
#include "minigame/world/ExplodingObjectBase.h"
#include "minigame/world/FixedTimeParticleSystem.h"
#include "minigame/world/FollowPosition.h"
#include "minigame/world/GridPositionHelper.h"
#include "minigame/world/JointScaler.h"
#include "minigame/world/KeepAcrossLoads.h"
#include "minigame/world/LookToCamera.h"
#include "minigame/world/SetCanvasOverrideSorting.h"
#include "minigame/world/SimpleRotator.h"
#include "minigame/world/SimpleSpawner.h"
#include "minigame/world/TriggerCheckBase.h"
#include "minigame/world/UVPanner.h"
#include "minigame/world/UVPannerPerformance.h"

namespace Cellblock {
namespace {

class SceneBehaviours : public testing::Test {
protected:
    // Has to stay ahead of m_Root: members are built in the order they are declared, and the root
    // is created with the harness already up.
    Harness m_Game;
    SceneObject& m_Root = Scene::Create("Root");
};

TEST_F(SceneBehaviours, ASpawnedRowSnapsToTheGridWithHalvesToEven) {
    auto& spawner = m_Root.Add<SimpleSpawner>();
    spawner.Template = {"Cell", [](SceneObject&) {}};
    spawner.Count = 3;
    spawner.Delta = {7.5f, 3, 2.5f};
    spawner.Spawn();
    // A second call must not lengthen the row: there are still three children afterwards.
    spawner.Spawn();
    ASSERT_EQ(m_Root.ChildCount(), 3);
    m_Root.Add<GridPositionHelper>().UpdateCells();
    // Cells are 5 wide. Child 1 stands one Delta out: 7.5 / 5 = 1.5 goes to the even 2 and gives
    // 10, while 2.5 / 5 = 0.5 goes to the even 0. Height is not rounded, as 3 would then give 5;
    // it is set to zero.
    EXPECT_EQ(m_Root.Child(1).LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(m_Root.Child(2).LocalPosition(), Vec3(15, 0, 5));
}

TEST_F(SceneBehaviours, OnlyAPositiveDelayDestroysAndAResetClearsEvenWhileDisabled) {
    for (const float delay : {-1.f, 0.f, 0.5f}) m_Root.AddChild("Litter").Add<Destroyer>().m_Delay = delay;
    auto& clearer = m_Root.Add<ClearInRestart>();
    m_Game.Run(0.4f);
    EXPECT_EQ(m_Root.ChildCount(), 3);
    // The first 0.4 s fall short of the 0.5 delay and these 0.2 s pass it. The children with -1
    // and 0 stay, so a delay of zero means never, not at once.
    m_Game.Run(0.2f);
    EXPECT_EQ(m_Root.ChildCount(), 2);

    // The reset has to be heard by a disabled component too, so its subscription must not depend
    // on being enabled.
    clearer.SetEnabled(false);
    GameManagerBase::OnGameReset.Raise();
    m_Game.Step();
    EXPECT_EQ(m_Root.ChildCount(), 0);
}

TEST_F(SceneBehaviours, SortingIsOverriddenOnlyAtTheMomentsThatAreSwitchedOn) {
    auto& sorter = m_Root.Add<SetCanvasOverrideSorting>();
    sorter.m_Canvas = m_Root.AddChild("Canvas").Add<Canvas>();
    // Only the disable moment is switched on. The override it sets must outlast the enabling that
    // follows, which is left at its default and must change nothing.
    sorter.m_OnDisable = {.IsWork = true, .IsOverride = true};
    sorter.SetEnabled(false);
    sorter.SetEnabled(true);
    EXPECT_TRUE(sorter.m_Canvas->OverrideSorting());
}

TEST_F(SceneBehaviours, FollowersKeepUpWithinTheFrameAndAnchorsAreRestored) {
    SceneObject& eye = m_Root.AddChild("Camera", {0, 0, -5});
    eye.Add<Camera>();
    SceneObject &sign = m_Root.AddChild("Sign"), &shadow = m_Root.AddChild("Shadow");
    sign.Add<LookToCamera>();
    shadow.Add<FollowPosition>().m_Follow = sign;
    Joint& joint = sign.Add<Joint>(nullptr, k_Up);
    sign.Add<JointScaler>();

    // Puts the sign level with the camera and 5 to its right, so the way from the sign to the
    // camera is -k_Right.
    sign.SetPosition({5, 0, -5});
    // Spoils the anchor on purpose; one step must bring back k_Up, the value the joint was made
    // with.
    joint.SetAnchor({});
    m_Game.Step();
    EXPECT_THAT(sign.Forward(), IsWithin(1e-4f, -k_Right));
    EXPECT_EQ(shadow.Position(), sign.Position());
    // The shadow takes over the position alone. The sign has turned by now, yet the shadow still
    // looks ahead.
    EXPECT_EQ(shadow.Forward(), k_Forward);
    EXPECT_EQ(joint.Anchor(), k_Up);
    EXPECT_EQ(joint.ConnectedAnchor(), k_Up);
}

TEST_F(SceneBehaviours, EachExplosionStartsFromTheStoredPlaces) {
    SceneObject& crate = Scene::Build("Crate", [](SceneObject& i_Crate) {
        i_Crate.AddChild("Model");
        SceneObject& pieces = i_Crate.AddChild("Exploded Model");
        for (const float z : {-1.f, 1.f}) pieces.AddChild("Piece", {0, 0, z}).Add<BoxCollider>(Vec3(0.5f));
        auto& exploding = i_Crate.Add<ExplodingObjectBase>();
        // Called once both models and the pieces exist. The piece at index 1 below is the one at z
        // = 1.
        exploding.SetRefs();
        // Equal ends pin the force to 8. The piece is 1 away from a blast of radius 4, so its
        // speed is 8 * (1 - 1 / 4) = 6.
        exploding.ExplosionForceRange = {8, 8};
        exploding.ExplosionRadius = 4;
        exploding.Torque = 1;
    });
    auto& exploding = crate.Require<ExplodingObjectBase>();
    const RigidBody& piece = *exploding.ExplodedModelPieces.at(1);
    EXPECT_FALSE(piece.Object().IsActiveInHierarchy());
    // The second round begins with the piece already past z = 3. Finding it at k_Forward with a
    // speed of 6 again shows that place, rotation and velocity are all put back before the new
    // push.
    for (int i = 0; i < 2; ++i) {
        exploding.Explode({});
        EXPECT_FALSE(exploding.Model->IsActiveSelf());
        EXPECT_THAT(piece.Position(), IsWithin(1e-4f, k_Forward));
        EXPECT_LT(Angle(piece.Rotation(), Quat()), 0.1f);
        EXPECT_THAT(piece.Velocity(), IsWithin(1e-3f, Vec3(0, 0, 6)));
        m_Game.Run(0.5f);
        EXPECT_GT(piece.Object().Position().z, 3);
    }
    exploding.SetEnabled(false);
    EXPECT_TRUE(exploding.Model->IsActiveSelf());
    EXPECT_FALSE(piece.Object().IsActiveInHierarchy());
}

TEST_F(SceneBehaviours, ATagTriggerGoesOffWhenOneLeavesAndOnAgainForTheOneStillInside) {
    m_Root.Add<BoxCollider>().SetTrigger();
    auto& check = m_Root.Add<TriggerCheckBase>();
    check.TagsToCheck = {eTags::Police, eTags::Player};
    std::string log;
    check.OnIsActive = [&] { log += '+'; };
    check.OnIsNotActive = [&] { log += '-'; };
    const auto bring = [&](eTags i_Tag) -> SceneObject& {
        SceneObject& visitor = m_Root.AddChild("Visitor");
        visitor.SetTag(i_Tag);
        visitor.Add<SphereCollider>();
        m_Game.Step(3);
        return visitor;
    };
    bring(eTags::Knife);
    EXPECT_EQ(log, "");
    SceneObject& first = bring(eTags::Player);
    SceneObject& second = bring(eTags::Police);
    // The second visitor has a listed tag but is not recorded while the first one holds the
    // trigger.
    EXPECT_THAT(check.ObjectsInsideTrigger, testing::ElementsAre(&first));

    first.SetPosition({9, 0, 0});
    m_Game.Step(3);
    // The one leaving gives the minus, and the one still inside is then taken up and gives the
    // second plus. A handover therefore shows as off and on, not as one unbroken stay.
    EXPECT_EQ(log, "+-+");
    EXPECT_THAT(check.ObjectsInsideTrigger, testing::ElementsAre(&second));
}

TEST_F(SceneBehaviours, TexturesScrollWithoutTouchingTheSharedMesh) {
    const auto shared = std::make_shared<Mesh>(std::vector<Vertex>{{.UV = {1, 1}}}, std::vector<std::uint32_t>{});
    auto& panner = m_Root.Add<UVPanner>();
    panner.MeshFilter = AddMesh(m_Root, shared);
    panner.UVScale = {2, 2};
    panner.UVPanDirection = {1, 0};
    panner.AnimationSpeed = 5;
    auto& cheap = m_Root.Add<UVPannerPerformance>();
    cheap.Material = Material::Lit();
    cheap.AnimationDir = {0, 1};
    cheap.AnimationSpeed = 5;

    for (int i = 0; i < 2; ++i) m_Game.StepBy(0.1f);
    // The scale makes 1 * 2 = 2 of both coordinates, and two frames of 0.1 s at speed 5 add 1
    // along x, which gives 3.
    EXPECT_EQ(panner.MeshFilter->SharedMesh()->Vertices()[0].UV, Vec2(3, 2));
    EXPECT_EQ(shared->Vertices()[0].UV, Vec2(1, 1));
    EXPECT_EQ(cheap.Material->MainTextureOffset(), Vec2(0, 0.5f)) << "a frame behind";
}

TEST_F(SceneBehaviours, RotatorsAndSteppedParticlesFollowTheirOwnClock) {
    using eUpdateType = SimpleRotator::eUpdateType;
    for (const auto type : {eUpdateType::Update, eUpdateType::PhysicsStep, eUpdateType::LateUpdate}) {
        auto& rotator = m_Root.AddChild("Fan").Add<SimpleRotator>();
        rotator.UpdateType = type;
        rotator.Speed = 2;
        rotator.RotationVector = {0, 100, 0};
    }
    auto& stepped = m_Root.Add<FixedTimeParticleSystem>();
    stepped.ps = m_Root.Add<ParticleSystem>();
    stepped.ps->m_Settings.Bursts = {{0, 1}};
    stepped.Play();

    m_Game.StepBy(0.09f);
    // Speed 2 times 100 is 200 degrees a second, so 0.09 s give 18. The physics rotator turns in
    // whole fixed steps only, and 0.08 s of them fit into the frame, hence 16.
    EXPECT_NEAR(m_Root.Child(0).LocalEuler().y, 18, 0.01f);
    EXPECT_NEAR(m_Root.Child(1).LocalEuler().y, 16, 0.01f);
    EXPECT_NEAR(m_Root.Child(2).LocalEuler().y, 18, 0.01f);
    const float age = stepped.ps->Particles().at(0).Age;
    EXPECT_NEAR(age, 0.08f, 0.021f);
    stepped.Stop();
    m_Game.StepBy(0.09f);
    // Once stopped, the age may not move at all, so it is compared exactly.
    EXPECT_EQ(stepped.ps->Particles().at(0).Age, age);
}

TEST_F(SceneBehaviours, KeptObjectsSurviveALoadOnceEachAndTheirCopiesGo) {
    Scene::Load([](SceneObject& i_Scene) {
        // Two alike in one scene: neither may take the other for a copy of itself.
        for (int i = 0; i < 2; ++i) i_Scene.AddChild("Radio").Add<KeepAcrossLoads>();
    });
    m_Game.Step();
    const auto originals = Scene::FindAll<KeepAcrossLoads>();
    ASSERT_EQ(originals.size(), 2u);
    const Ref<KeepAcrossLoads> first = originals[0], second = originals[1];
    // Builds the pair a second time. The steps after it let the new pair go, and the list must
    // then hold the very same two objects as before.
    Scene::Reload();
    m_Game.Step(3);
    EXPECT_THAT(Scene::FindAll<KeepAcrossLoads>(), testing::ElementsAre(first.Get(), second.Get()));
}

} // namespace
} // namespace Cellblock
