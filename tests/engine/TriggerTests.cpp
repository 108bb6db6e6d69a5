/*
 * Moves a figure and other colliders through trigger volumes and compares the recorded contacts
 * with exact logs. Recorders write "+Name" for an enter and "-Name" for an exit, and count stays.
 * Contacts are found while the game steps, so each change is followed by steps before the log is
 * read.
 */
#include "engine/PhysicsScene.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are initialised in declaration order: each object or collider must come before the
// components added to it.
class Triggers : public PhysicsScene {
protected:
    Collider& m_Zone = Box("Zone", {0, 1, 0}, Vec3(1)).SetTrigger();
    ContactRecorder& m_ZoneSaw = m_Zone.Object().Add<ContactRecorder>();
    SceneObject& m_Figure = m_Level.AddChild("Figure", {0, 0, -3});
    CapsuleMover& m_Mover = m_Figure.Add<CapsuleMover>();
    ContactRecorder& m_FigureSaw = m_Figure.Add<ContactRecorder>();
};

TEST_F(Triggers, SeeAFigurePassOnceHoweverItIsMoved) {
    const auto expectOnePass = [&](const char* i_How) {
        // Exchanging with an empty log makes each way of moving start from nothing, so one pass
        // cannot hide behind another.
        EXPECT_THAT(std::exchange(m_ZoneSaw.m_Log, {}), ElementsAre("+Figure", "-Figure")) << i_How;
        EXPECT_THAT(std::exchange(m_FigureSaw.m_Log, {}), ElementsAre("+Zone", "-Zone")) << i_How;
        EXPECT_GT(std::exchange(m_ZoneSaw.m_Stays, 0), 10) << i_How;
    };
    // 120 moves of 0.05 carry the figure from z -3 to 3, through the zone at 0; the tween then
    // brings it back and the agent crosses once more.
    for (int i = 0; i < 120; ++i) {
        m_Mover.Move({0, -0.3f, 0.05f});
        m_Game.Step();
    }
    expectOnePass("mover");

    Tweens::Move(m_Figure, {0, 0, -3}, 2);
    m_Game.Run(2.1f);
    expectOnePass("tween");

    m_Level.Add<NavMesh>();
    m_Figure.Add<NavAgent>().SetDestination({0, 0, 3});
    m_Game.Run(3);
    expectOnePass("agent");
}

TEST_F(Triggers, ActivatingGivesAnEnterAndDeactivatingNoExit) {
    m_Figure.SetPosition({});
    m_Game.Step(3);
    m_Figure.SetActive(false);
    m_Game.Step(3);
    m_Figure.SetActive(true);
    m_Game.Step(3);
    // No step lies between disabling and enabling, yet the contact counts as new and gives the
    // third enter.
    m_Zone.SetEnabled(false);
    m_Zone.SetEnabled(true);
    m_Game.Step(3);
    m_Figure.Destroy();
    m_Game.Step(3);
    EXPECT_THAT(m_ZoneSaw.m_Log, ElementsAre("+Figure", "+Figure", "+Figure"));
}

TEST_F(Triggers, ShrinkingToNothingAndTheLayerTableEndAContact) {
    m_Figure.SetPosition({});
    m_Game.Step(3);
    m_Zone.Object().SetLocalScale(Vec3(0));
    m_Game.Step(3);
    // Flat on one axis is still a volume to meet, unlike a scale of zero on all three.
    m_Zone.Object().SetLocalScale({1, 0, 1});
    m_Game.Step(3);
    m_Figure.SetLayer(9);
    // The figure has not moved; the layer rule alone gives the last exit.
    Physics::SetLayerRule(9, Layers::k_Default, true, false);
    m_Game.Step(3);
    EXPECT_THAT(m_ZoneSaw.m_Log, ElementsAre("+Figure", "-Figure", "+Figure", "-Figure"));
}

TEST_F(Triggers, AConeOnAChildReportsToTheOwnerOfTheBodyAndSeesOtherTriggers) {
    SceneObject& guard = m_Level.AddChild("Guard", {0, 1, 3});
    guard.Add<RigidBody>(1, true);
    guard.Add<SphereCollider>(0.3f);
    const auto& guardSaw = guard.Add<ContactRecorder>();
    // The cone spans local z 0 to 3. From the guard at z 3 it first covers 3 to 6 and misses the
    // zone; turned by 180 degrees it covers 3 to 0. The guard's own sphere at the apex must not be
    // reported.
    guard.AddChild("Cone")
        .Add<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {-1, 0, 3}, {1, 0, 3}, {0, 1, 3}})
        .SetTrigger();
    m_Game.Step(3);
    EXPECT_THAT(guardSaw.m_Log, IsEmpty());

    guard.SetEulerAngles({0, 180, 0});
    m_Game.Step(3);
    EXPECT_THAT(guardSaw.m_Log, ElementsAre("+Zone"));
    // The zone names the object holding the collider, although the guard's recorder hears the
    // cone's contacts.
    EXPECT_THAT(m_ZoneSaw.m_Log, ElementsAre("+Cone"));
}

TEST_F(Triggers, AFastOneMeetsWhatItFlewThroughInOrder) {
    Box("Far", {5, 1, 2}, {1, 1, 0.02f});
    Box("Near", {5, 1, 1}, {1, 1, 0.02f});
    Box("Beside", {6, 1, 1.5f}, {1, 1, 0.02f});
    Collider& knife = Box("Knife", {5, 1, 0}, Vec3(0.03f)).SetTrigger();
    knife.SetFast();
    const auto& saw = knife.Object().Add<ContactRecorder>();
    m_Game.Step(3);
    // One jump from z 0 to 3 passes Near at 1 and Far at 2. Far was created first, so the log
    // follows the path and not creation order; Beside is off the path.
    knife.Object().SetPosition({5, 1, 3});
    m_Game.Step(6);
    EXPECT_THAT(saw.m_Log, ElementsAre("+Near", "+Far", "-Far", "-Near"));
}

} // namespace
} // namespace Engine
