/*
 * Checks the figure from its poses and animation graph down to its meshes. The fixture puts one
 * animated figure on a stage; a test gives it a clip or sets parameters, steps the game and then
 * reads the world positions of its bones. Poses, walking, inverse kinematics and state changes are
 * covered this way, while the outfit meshes are examined directly, vertex by vertex, without a
 * scene.
 */
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureMesh.h"
#include "engine/render/Mesh.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

class FigureTest : public testing::Test {
protected:
    Vec3 at(eBone i_Bone) const { return m_Animator.Bone(i_Bone)->Position(); }

    // Members are initialised in the order of declaration, so the harness has to stand before the
    // figure that is created in its scene.
    Harness m_Game;
    Animator& m_Animator = AddExtra(Scene::Create("Stage"), Outfits::k_PlayerOrange);
    SceneObject& m_Figure = m_Animator.Object();
};

TEST_F(FigureTest, APoseKeepsHandsFeetAndGripsWhereItSaysHoweverTheBodyTurns) {
    const Vec3 point{0.2f, 0.6f, 0.45f};
    const FigurePose pose = FigurePose()
                                .Crouch(0.2f)
                                .Hips(10, 15)
                                .Bend(25, -30, 8)
                                .Hand(eHand::Right, point)
                                .Grip(eHand::Right, {0, 30, 0});
    // The second pass plays the mirrored pose and expects the same of the left hand: the point's x
    // changes sign and the grip's turn of 30 becomes -30. The right foot is checked in both
    // passes, since crouching and turned hips must leave the feet in place.
    for (const float side : {1.f, -1.f}) {
        m_Animator.SetClip(FigureClip(1).Key(0, side > 0 ? pose : pose.Mirrored()));
        m_Game.Step();
        const SceneObject& hand = *m_Animator.Bone(side > 0 ? eBone::RightHand : eBone::LeftHand);
        EXPECT_LT(Distance(hand.Position(), WithX(point, side * point.x)), 0.002f);
        EXPECT_LT(Angle(hand.Rotation() * Euler(FigureRig::k_GripAngles), Euler(0, side * 30, 0)), 0.5f);
        EXPECT_LT(Distance(at(eBone::RightFoot), {0.135f, 0.1f, 0}), 0.002f);
        EXPECT_GT(at(eBone::RightLowerLeg).z, 0.1f) << "knees bend forwards";
    }
}

TEST_F(FigureTest, AFootOnTheGroundStaysPutAtAnySpeed) {
    for (const auto& [gait, speed] :
         {std::pair("Walk", 0.5f), {"Walk", 1.f}, {"Walk", 2.f}, {"Walk", 4.5f}, {"IsRun", 3.f}}) {
        // The parameters are not cleared between rows, so the IsRun row runs with Walk still set.
        m_Animator.SetBool(gait, true);
        float slip = 0, frames = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 before = at(eBone::RightFoot);
            // The test moves the figure itself, by a sixtieth of the speed per frame; the
            // animation has to match its stride to that.
            m_Figure.SetPosition(m_Figure.Position() + k_Forward * speed / 60.f);
            m_Game.Step();
            // The first second is left out while the gait settles. An ankle stands at about 0.1,
            // so above 0.108 the foot is counted as lifted, and both ends of the frame must be on
            // the ground.
            if (frame < 60 || before.y > 0.108f || at(eBone::RightFoot).y > 0.108f) continue;
            // A planted foot should stand still in the world, so its movement is slip; times 60 it
            // becomes a speed that compares with the figure's own.
            slip += std::abs(at(eBone::RightFoot).z - before.z) * 60;
            ++frames;
        }
        // Guards the average below against a division by zero and against resting on a handful of
        // frames.
        ASSERT_GT(frames, 5) << gait << ' ' << speed;
        EXPECT_LT(slip / frames, 0.15f * speed) << gait << ' ' << speed;
    }
}

TEST_F(FigureTest, IKBringsHandAndGazeToAGoalByItsWeightAndLetsGo) {
    m_Animator.SetClip(FigureClip(1));
    // The figure is moved and turned so that a goal wrongly taken as local to it would be missed.
    m_Figure.SetWorldPose({{2, 0, 1}, Euler(0, 90, 0)});
    m_Game.Step();
    const Vec3 rest = at(eBone::LeftHand), goal = m_Figure.TransformPoint({-0.3f, 1.3f, 0.35f});
    const Vec3 sight = m_Figure.TransformPoint({-3, 0.5f, 2});
    float weight = 0;
    // The callback captures by reference, so the loop below changes the pull just by assigning
    // weight.
    m_Animator.OnIK.Subscribe([&] {
        m_Animator.SetIKPosition(eIKGoal::LeftHand, goal);
        m_Animator.SetIKPositionWeight(eIKGoal::LeftHand, weight);
        m_Animator.SetLookAtPosition(sight);
        m_Animator.SetLookAtWeight(weight == 1 ? 1.f : 0.f);
    });
    // Going from a half to nothing shows that the hand returns to its rest instead of keeping the
    // last goal; the full weight comes last because the elbow and gaze checks after the loop need
    // it.
    for (const float next : {0.5f, 0.f, 1.f}) {
        weight = next;
        m_Game.Step(3);
        EXPECT_LT(Distance(at(eBone::LeftHand), Lerp(rest, goal, weight)), 0.002f) << weight;
    }
    EXPECT_LT(at(eBone::LeftLowerArm).y, 1.15f) << "the elbow stays under the arm";
    EXPECT_LT(Angle(m_Animator.Bone(eBone::Head)->Forward(), sight - at(eBone::Head)), 1);
}

TEST_F(FigureTest, TheCommonGraphAnswersToTheCharactersParameters) {
    struct Step {
        const char* Parameter;
        std::optional<bool> Value; ///< none for a trigger
        const char* State;
    };
    // The rows build on each other, so their order matters: Run falls back to Walk because Walk is
    // still set, and so does Reset at the end. Scream is used both as a bool, which gives Scream,
    // and as a trigger, which gives Panic. Once the figure is in Fall, GetHit no longer moves it.
    const Step steps[] = {{"Walk", true, "Walk"},     {"IsRun", true, "Run"},      {"IsRun", false, "Walk"},
                          {"Scream", true, "Scream"}, {"Scream", false, "Walk"},   {"Walk", false, "Idle"},
                          {"Sit", true, "Sit"},       {"Sit", false, "Idle"},      {"Pointing", true, "Pointing"},
                          {"GetHit", {}, "Pointing"}, {"Pointing", false, "Idle"}, {"Victory", true, "Victory"},
                          {"Walk", true, "Walk"},     {"Scream", {}, "Panic"},     {"Dead", {}, "Fall"},
                          {"GetHit", {}, "Fall"},     {"Reset", {}, "Walk"}};
    for (const Step& step : steps) {
        if (step.Value)
            m_Animator.SetBool(step.Parameter, *step.Value);
        else
            m_Animator.SetTrigger(step.Parameter);
        // The state is read only after the transitions have had time to finish, so a GetHit row
        // tells where the figure ends up and not what it shows in between.
        m_Game.Run(1.5f);
        ASSERT_EQ(m_Animator.StateName(), step.State) << "step " << &step - steps;
    }
}

// The coarse mesh, for a figure seen small, is the same figure with about half the triangles.
TEST(Outfits, AreSoundMeshesWithinTheTriangleBudget) {
    for (const Outfit& outfit : Outfits::All()) {
        const std::shared_ptr<Mesh> full = FigureMesh(outfit), coarse = CoarseFigureMesh(outfit);
        EXPECT_LT(full->TriangleCount(), 4500) << outfit.Name;
        EXPECT_LT(coarse->TriangleCount(), full->TriangleCount() * 0.6f) << outfit.Name;
        // The two corners of the bounds must agree closely, or the figure would change size when
        // the meshes are swapped.
        for (const Vec3& corner :
             {coarse->LocalBounds().Min - full->LocalBounds().Min, coarse->LocalBounds().Max - full->LocalBounds().Max})
            EXPECT_LT(Length(corner), 0.05f) << outfit.Name;
        for (const std::shared_ptr<Mesh>& mesh : {full, coarse})
            for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
                // The at calls throw when the weights or offsets are fewer than the vertices, so
                // the lengths of these arrays are checked too.
                const auto& weights = mesh->m_Weights.at(i).Weights;
                ASSERT_NEAR(weights[0] + weights[1] + weights[2] + weights[3], 1, 1e-4f) << outfit.Name;
                // Adding the blend shape's offset at full strength catches a vertex that strays
                // only when the shape is applied.
                ASSERT_LT(Length(mesh->Vertices()[i].Position + mesh->m_BlendShapes.at(0).Offsets.at(i)), 2.3f)
                    << outfit.Name;
                ASSERT_NEAR(Length(mesh->Vertices()[i].Normal), 1, 0.01f) << outfit.Name;
            }
    }
}

} // namespace
} // namespace Cellblock
