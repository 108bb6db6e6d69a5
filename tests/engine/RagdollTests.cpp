/*
 * Runs a figure of six bones through the modes of a ragdoll and checks what the bones show while
 * it is pushed, killed, revived and switched off. The fixture gives each bone a muscle whose body
 * carries the collider, while a waving arm stands for the animation. A test sets a mode or a
 * weight, steps the game and compares the bones with the animated pose. The expected heights and
 * distances follow from the sizes in the fixture, so they change together.
 */
#include "engine/PhysicsScene.h"

#include "engine/core/Time.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

// The bone offsets added up: hips 0.8, spine 0.1 and head 0.6 above the figure's origin.
constexpr Vec3 k_HeadAtRest{0, 1.5f, 0};

/// Stands in for an animator. It keys one bone only, so the others show whether the ragdoll puts their pose back.
struct Waving final : Component {
    // Swings between 30 and 150 degrees, about once a second. It depends on the time alone, so a
    // test can ask for the very angle that was keyed in the same frame.
    static Quat Wanted() { return Euler(0, 0, 90 + 60 * std::sin(Time::Now() * 6)); }
    void OnUpdate() override { Object().SetLocalRotation(Wanted()); }
};

class Ragdolls : public PhysicsScene {
protected:
    Ragdolls() {
        m_Figure.Add<CapsuleMover>();
        SceneObject& hips = Limb(m_Figure, eMuscleGroup::Hips, {0, 0.8f, 0}, {0.4f, 0.2f, 0.25f}, 0);
        SceneObject& spine = Limb(hips, eMuscleGroup::Spine, {0, 0.1f, 0}, {0.4f, 0.55f, 0.25f}, 0.3f);
        m_Head = Limb(spine, eMuscleGroup::Head, {0, 0.6f, 0}, Vec3(0.3f), 0.15f);
        m_Arm = Limb(spine, eMuscleGroup::Arm, {0.3f, 0.5f, 0}, {0.12f, 0.5f, 0.12f}, -0.25f);
        m_Arm->Add<Waving>();
        for (const float x : {-0.12f, 0.12f})
            Limb(hips, eMuscleGroup::Leg, {x, -0.1f, 0}, {0.15f, 0.7f, 0.15f}, -0.35f);
    }

    // The collider goes on the muscle's body, not on the bone. i_CenterY shifts it away from the
    // joint: a leg 0.7 long with -0.35 reaches from its joint, at height 0.7, down to the floor.
    SceneObject& Limb(SceneObject& i_Parent, eMuscleGroup i_Group, Vec3 i_At, Vec3 i_Size, float i_CenterY) {
        SceneObject& bone = i_Parent.AddChild("Bone", i_At);
        const Muscle& muscle = m_Ragdoll.AddMuscle({i_Group, bone, 3, {Vec3(-40), Vec3(40)}});
        muscle.Body->Object().Add<BoxCollider>(i_Size, k_Up * i_CenterY);
        return bone;
    }
    // Relies on the constructor adding the muscles in the order of the enum's values.
    Muscle& MuscleOf(eMuscleGroup i_Group) { return *m_Ragdoll.Muscles().at(size_t(i_Group)); }
    bool IsLyingStill() const {
        return std::ranges::all_of(m_Ragdoll.Muscles(),
                                   [](const Muscle* i_Muscle) { return i_Muscle->Body->IsSleeping(); });
    }

    SceneObject& m_Figure = m_Level.AddChild("Figure");
    Ragdoll& m_Ragdoll = m_Figure.AddChild("Ragdoll").Add<Ragdoll>();
    Ref<SceneObject> m_Head, m_Arm;
};

TEST_F(Ragdolls, AnActiveOneShowsItsAnimationThroughFurnitureAndItsLimbsTakeRays) {
    Box("Table", {0, 0.4f, 2}, {2, 0.8f, 1});
    m_Ragdoll.SetMode(Ragdoll::eMode::Active);
    m_Game.Options().FrameJitter = 0.5f;
    for (int i = 0; i < 120; ++i) {
        // The figure walks right through the table, which spans z from 1.5 to 2.5, and ends at
        // 5.95.
        m_Figure.SetPosition({0, 0, float(i) * 0.05f});
        m_Game.Step();
        ASSERT_LT(Angle(m_Arm->LocalRotation(), Waving::Wanted()), 1);
        ASSERT_TRUE(IsNear(m_Head->Position(), m_Figure.Position() + k_HeadAtRest, 0.005f));
    }
    // The ray passes over the table, 0.8 high, and meets the middle of the head's box, which
    // reaches from 1.5 to 1.8.
    const auto hits = Physics::RaycastAll({{0, 1.65f, 0}, k_Forward});
    ASSERT_EQ(hits.size(), 2u) << "the capsule, then the head";
    EXPECT_EQ(hits[1].Collider->AttachedBody(), MuscleOf(eMuscleGroup::Head).Body);

    m_Ragdoll.SetMode(Ragdoll::eMode::Disabled);
    m_Game.Run(0.3f);
    EXPECT_EQ(Physics::RaycastAll({{0, 1.65f, 0}, k_Forward}).size(), 1u);
}

TEST_F(Ragdolls, AnActiveOneFlinchesAtAPushAndRecovers) {
    m_Ragdoll.SetSolverIterations(2);
    m_Ragdoll.SetMode(Ragdoll::eMode::Active);
    m_Game.Run(3);
    MuscleOf(eMuscleGroup::Head).Body->AddForce({0, 0, 25}, eForceMode::Impulse);
    m_Game.Run(0.12f);
    EXPECT_GT(m_Head->Position().z, 0.08f);
    m_Game.Run(1.5f);
    EXPECT_TRUE(IsNear(m_Head->Position(), k_HeadAtRest, 0.01f));
}

TEST_F(Ragdolls, AKilledOneFallsLiesStillAndGetsUpAgain) {
    for (const auto mode : {Ragdoll::eMode::Disabled, Ragdoll::eMode::Active}) {
        m_Ragdoll.SetMode(mode);
        if (mode == Ragdoll::eMode::Active) m_Figure.Add<RigidBody>(1, true); // as for a guard with a sight cone
        m_Game.Step();
        m_Ragdoll.Kill();
        MuscleOf(eMuscleGroup::Spine).Body->AddForce({0, 0, 20}, eForceMode::Impulse);
        ASSERT_TRUE(m_Game.RunUntil([&] { return IsLyingStill(); }, 5));
        // The bone sits in the middle of one face of a 0.3 cube, so a head lying on its side has
        // it 0.15 above the floor.
        EXPECT_NEAR(m_Head->Position().y, 0.15f, 0.08f);
        EXPECT_GT(m_Head->Position().z, 1);

        m_Ragdoll.Resurrect();
        for (int i = 0; i < 120; ++i) {
            const Vec3 before = m_Head->Position();
            m_Game.Step();
            ASSERT_TRUE(IsNear(m_Head->Position(), before, 0.12f)) << "a jump";
        }
        EXPECT_TRUE(IsNear(m_Head->Position(), k_HeadAtRest, 0.01f));
        // Getting up leads back to the mode that was set before the kill.
        EXPECT_EQ(MuscleOf(eMuscleGroup::Head).Body->IsActiveAndEnabled(), mode == Ragdoll::eMode::Active);
    }
}

TEST_F(Ragdolls, WeightsAndKinematicLimbsDecideWhatShows) {
    m_Ragdoll.SetMode(Ragdoll::eMode::Active);
    Muscle& arm = MuscleOf(eMuscleGroup::Arm);
    m_Game.Step();
    const Quat held = m_Arm->Rotation();
    arm.Body->SetKinematic(true);
    // By now the animation has turned some 60 degrees away, so only a body that holds the arm can
    // keep it there.
    m_Game.Run(0.7f);
    EXPECT_LT(Angle(m_Arm->Rotation(), held), 1);

    arm.Body->SetKinematic(false);
    arm.PinWeight = arm.MuscleWeight = 0;
    // The animation alone cannot pass this: at its lowest angle, 30 degrees, Up().y is 0.87.
    EXPECT_TRUE(m_Game.RunUntil([&] { return m_Arm->Up().y > 0.99f; }, 1)) << "it hangs";
    arm.MappingWeight = 0;
    m_Game.Step();
    EXPECT_LT(Angle(m_Arm->LocalRotation(), Waving::Wanted()), 0.1f);
}

TEST_F(Ragdolls, DeactivatingOneLeavesTheFigureAnimating) {
    m_Ragdoll.Kill();
    m_Game.Run(1);
    m_Ragdoll.Object().SetActive(false);
    m_Game.Step();
    // No component here keys the head, so a fallen pose left in place would show.
    EXPECT_TRUE(IsNear(m_Head->Position(), k_HeadAtRest, 1e-4f));
    EXPECT_LT(Angle(m_Arm->LocalRotation(), Waving::Wanted()), 0.1f);
}

} // namespace
} // namespace Engine
