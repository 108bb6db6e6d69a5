/*
 * Checks the food cutting in three separate parts: the tally of cuts asked for, the knife, and the
 * conveyor with its slots. Nothing here builds the level; each fixture assembles just the objects
 * its part needs, sets their fields by hand and lets a frame pass so they can start. The knife's
 * tests work from the moments its cuts were reported, while the conveyor's read positions, so both
 * depend on the harness running the clock between a call and its check.
 */
#include "content/kit/Places.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSlicer.h"
#include "minigames/chores/cutthefood/CutTheFood.h"
#include "minigames/chores/cutthefood/CutTheFoodKnife.h"
#include "minigames/chores/cutthefood/CutTheFoodSpawner.h"
#include "minigames/chores/cutthefood/CutTheFoodTargetContainer.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

using eTargetType = CutTheFoodTarget::eTargetType;

TEST(CutTheFoodCounts, EachRecordCountsItsOwnTypeAndAskingForNoCutsIsDoneAtNothing) {
    // Each pair is a type and the cuts asked for. One carrot cut makes the carrot records 1 of 2
    // and 1 of 1; the second makes them 2 of 2 and 2 of 1, which is why the last progress needs
    // its clamp.
    CutTheFood::TargetsData targets{{{eTargetType::Carrot, 2}, {eTargetType::Tomato, 0}, {eTargetType::Carrot, 1}}};
    EXPECT_FALSE(targets.IsCompleted());
    EXPECT_TRUE(targets.Targets[1].IsCompleted());
    EXPECT_EQ(targets.Targets[1].Progression(), 0) << "no cut asked for shows no progress";
    targets.AddCut(eTargetType::Carrot);
    targets.AddCut(eTargetType::Cucumber); // counts nowhere
    EXPECT_EQ(targets.Targets[0].CutCountNow, 1);
    EXPECT_EQ(targets.Targets[2].CutCountNow, 1) << "every record of the type counts";
    EXPECT_FLOAT_EQ(targets.Targets[0].Progression(), 0.5f);
    targets.AddCut(eTargetType::Carrot);
    EXPECT_TRUE(targets.IsCompleted());
    EXPECT_FLOAT_EQ(targets.Targets[2].Progression(), 1) << "clamped";
    // The first record of the type is returned, so the second carrot record cannot be had this
    // way.
    EXPECT_EQ(targets.GetTarget(eTargetType::Carrot), &targets.Targets[0]);
    EXPECT_EQ(targets.GetTarget(eTargetType::Enemy), nullptr);
    targets.Clear();
    EXPECT_EQ(targets.Targets[2].CutCountNow, 0);
    EXPECT_TRUE(CutTheFood::TargetsData{}.IsCompleted());
}

/// A knife whose swing takes 0.1 s down and 0.1 s up, and breaks into two pieces.
class Cleaver : public testing::Test {
protected:
    Cleaver() {
        SceneObject& root = Scene::Create("Kitchen");
        SceneObject& object = root.AddChild("Knife");
        m_Knife = &object.Add<CutTheFoodKnife>();
        m_Knife->m_Rotator = object.AddChild("Rotator", {}, {40, 0, 0});
        m_Knife->m_TimeToAngle = m_Knife->m_TimeToDefault = 0.1f;
        SceneObject& whole = m_Knife->m_Rotator->AddChild("Whole");
        m_Knife->m_DieData.Disable = whole;
        for (int i = 0; i < 2; ++i) {
            SceneObject& piece = m_Knife->m_Rotator->AddChild("Piece");
            piece.Add<BoxCollider>(Vec3(0.1f));
            m_Knife->m_DieData.Bodies.emplace_back(piece.Add<RigidBody>());
            piece.SetActive(false);
        }
        m_Knife->OnCut.Subscribe(object, [this](CutTheFoodKnife&) { m_Cuts.push_back(Time::Now()); });
        m_Game.Step();
    }

    // The time between a cut and the next. Both must have happened, as at() throws for a cut that
    // is not there; interval(20) therefore needs 22 cuts.
    float interval(size_t i_Cut) const { return m_Cuts.at(i_Cut + 1) - m_Cuts.at(i_Cut); }

    Harness m_Game;
    CutTheFoodKnife* m_Knife = nullptr;
    std::vector<float> m_Cuts;
};

TEST_F(Cleaver, AHeldChopSpeedsUpToHalfItsTimeAndALiftedOneStartsAgainAtFull) {
    m_Knife->StartCut();
    m_Game.Run(0.05f);
    EXPECT_LT(m_Knife->m_Rotator->LocalEuler().x, 39) << "it swings from its rest";
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Cuts.size() >= 22; }));
    EXPECT_NEAR(interval(0), 0.2f, 0.04f);
    EXPECT_NEAR(interval(20), 0.1f, 0.04f) << "after 15 swings in a row, half the time";
    m_Knife->StopCut();
    // A lifted chop may still finish its swing; this wait and the further 0.2 s give the count of
    // swings in a row time to fall back to 0.
    ASSERT_TRUE(m_Game.RunUntil([&] { return !m_Knife->m_IsCutAnimation; }));
    m_Game.Run(0.2f);
    EXPECT_EQ(m_Knife->m_BoostData.m_CutNow, 0);
    m_Cuts.clear();
    m_Knife->StartCut();
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Cuts.size() >= 2; }));
    EXPECT_NEAR(interval(0), 0.2f, 0.04f);
}

TEST_F(Cleaver, ADentPausesTheChopUnlessItIsTheLastOneWhichBreaksTheKnife) {
    m_Knife->StartCut();
    ASSERT_TRUE(m_Game.RunUntil([&] { return !m_Cuts.empty(); }));
    m_Knife->StartDamage();
    m_Knife->StartDamage(); // during the pause, free
    EXPECT_EQ(m_Knife->m_Health.Health, 3);
    EXPECT_FLOAT_EQ(m_Knife->HealthProgression(), 0.75f);
    // Lets a swing already under way report its cut before the count is taken. The pause then
    // lasts past 1.3 s from the dent and is over by 1.9 s.
    m_Game.Run(0.3f);
    const size_t cuts = m_Cuts.size();
    m_Game.Run(1);
    EXPECT_EQ(m_Cuts.size(), cuts) << "no chop during the pause";
    m_Game.Run(0.6f);
    EXPECT_GT(m_Cuts.size(), cuts) << "the held finger chops again after it";

    // The first dent left 3 of 4, so three more use up the rest. Each waits for the pause to end,
    // since a dent during it costs nothing.
    for (int dent = 0; dent < 3; ++dent) {
        ASSERT_TRUE(m_Game.RunUntil([&] { return !m_Knife->m_DamageData.IsDamage; }));
        m_Knife->StartDamage();
    }
    EXPECT_TRUE(m_Knife->IsDie());
    EXPECT_FALSE(m_Knife->m_DieData.Disable->IsActiveSelf());
    for (const Ref<RigidBody>& piece : m_Knife->m_DieData.Bodies) {
        EXPECT_TRUE(piece->Object().IsActiveSelf());
        // Moved out from under the rotator to the knife's own parent, so the pieces no longer
        // follow the swinging knife; Clear puts them back.
        EXPECT_EQ(piece->Object().Parent(), m_Knife->Object().Parent());
    }

    m_Knife->Clear();
    EXPECT_EQ(m_Knife->m_Health.Health, 4);
    EXPECT_TRUE(m_Knife->m_DieData.Disable->IsActiveSelf());
    for (const Ref<RigidBody>& piece : m_Knife->m_DieData.Bodies) {
        EXPECT_FALSE(piece->Object().IsActiveSelf());
        EXPECT_EQ(piece->Object().Parent(), m_Knife->m_Rotator.Get());
    }
}

constexpr float k_Half = 0.2f, k_Gap = 0.05f; ///< metres: half a food's length, and half the space between two

/// One food of a slot: 0.4 m long, cut between its ends and laid 0.1 m from the next. A carrot has a mesh to slice.
void addTarget(SceneObject& i_Slot, eTargetType i_Type) {
    SceneObject& object = i_Slot.AddChild(i_Type == eTargetType::Enemy ? "Tin" : "Carrot");
    auto& target = object.Add<CutTheFoodTarget>();
    target.m_TargetType = i_Type;
    // The cut runs from the back at -0.2 to the front at 0.2, while the offset points run from
    // 0.25 ahead to 0.25 behind: each food takes up 0.5 m of the conveyor.
    target.m_CutSides = {AddPoint(object, "CutStart", {0, 0, -k_Half}), AddPoint(object, "CutFinish", {0, 0, k_Half})};
    target.m_OffsetSides = {AddPoint(object, "OffsetStart", {0, 0, k_Half + k_Gap}),
                            AddPoint(object, "OffsetFinish", {0, 0, -k_Half - k_Gap})};
    target.m_CutData = {.UpForce = 1, .ForwardForce = 1};
    if (i_Type != eTargetType::Enemy) {
        SceneObject& mesh = object.AddChild("Mesh");
        MeshBuilder builder;
        builder.Box({0.1f, 0.1f, 2 * k_Half});
        AddMesh(mesh, builder.Build());
        mesh.Add<BoxCollider>(Vec3(0.1f, 0.1f, 2 * k_Half));
        mesh.Add<RigidBody>(1.f, true);
        target.m_CutData.Slicer = mesh.Add<CutTheFoodObjectSlicer>();
    }
    object.SetActive(false);
}

/// A conveyor along world +z at 1 m/s, whose slots show a carrot or a tin, in runs of two carrots and one tin.
class FoodConveyor : public testing::Test {
protected:
    FoodConveyor() {
        SceneObject& root = Scene::Create("Kitchen");
        m_Spawner = &root.AddChild("Conveyor").Add<CutTheFoodSpawner>();
        m_Spawner->m_Prefab = {"Slot", [](SceneObject& i_Slot) {
                                   auto& slot = i_Slot.Add<CutTheFoodTargetContainer>();
                                   addTarget(i_Slot, eTargetType::Carrot);
                                   addTarget(i_Slot, eTargetType::Enemy);
                                   // Every slot carries one target of each kind and shows one of
                                   // them, so both must be registered; m_Simples lists the kinds
                                   // for the simple runs.
                                   for (SceneObject* child : i_Slot.Children())
                                       slot.m_Targets.emplace_back(child->Require<CutTheFoodTarget>());
                                   slot.m_Simples = {eTargetType::Carrot};
                                   i_Slot.SetActive(false);
                               }};
        m_Spawner->m_Velocity = 1;
        m_Spawner->m_RemovePosition = AddPoint(m_Spawner->Object(), "Remove", {0, 0, 3});
        m_Spawner->m_SpawnData = {.SimpleCount = RangeIntValue(2), .EnemyCount = RangeIntValue(0)};
        m_Spawner->m_FoodParent = m_Spawner->Object().AddChild("Foods");
        m_Game.Step();
    }

    std::vector<eTargetType> types() const {
        std::vector<eTargetType> kinds;
        for (const Ref<CutTheFoodTargetContainer>& slot : m_Spawner->m_Targets) kinds.push_back(slot->CurrentType());
        return kinds;
    }

    Harness m_Game;
    CutTheFoodSpawner* m_Spawner = nullptr;
};

TEST_F(FoodConveyor, FoodIsLaidEndToEndInAlternatingRunsAndRetiredPastTheEnd) {
    m_Spawner->StartSpawn();
    ASSERT_EQ(m_Spawner->m_Targets.size(), 1u);
    // The slot's origin is laid 0.25 m behind the start, because its front offset point lies that
    // far ahead of it.
    EXPECT_NEAR(m_Spawner->m_Targets[0]->Object().LocalPosition().z, -k_Half - k_Gap, 1e-5f)
        << "its front is at the start";
    // The seventh food is laid after six gaps of 0.5 m, with the first at about 2.75 m: still
    // short of the end at 3, so none has been retired and the runs show from their beginning.
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Spawner->m_Targets.size() >= 7; }));
    using enum eTargetType;
    EXPECT_EQ(types(), (std::vector{Carrot, Carrot, Enemy, Carrot, Carrot, Enemy, Carrot}))
        << "a run drawn as 0 still places one";
    for (size_t i = 0; i + 1 < m_Spawner->m_Targets.size(); ++i)
        EXPECT_NEAR(m_Spawner->m_Targets[i]->Object().LocalPosition().z -
                        m_Spawner->m_Targets[i + 1]->Object().LocalPosition().z,
                    2 * (k_Half + k_Gap), 0.02f);

    const Ref<CutTheFoodTargetContainer> first = m_Spawner->m_Targets[0];
    ASSERT_TRUE(m_Game.RunUntil([&] { return !first->Object().IsActiveSelf(); }, 5));
    // A retired slot is switched off, not destroyed, so its place can still be read; it also
    // leaves the list.
    EXPECT_GT(first->Object().LocalPosition().z, 3);
    EXPECT_NE(m_Spawner->m_Targets.front(), first);

    m_Spawner->Clear();
    m_Game.Step();
    EXPECT_TRUE(m_Spawner->m_Targets.empty());
    EXPECT_EQ(m_Spawner->m_FoodParent->ChildCount(), 0);
    // Half a second is the time the conveyor needs to move one food along, so one still at work
    // would have laid another.
    m_Game.Run(0.5f);
    EXPECT_EQ(m_Spawner->m_FoodParent->ChildCount(), 0) << "nothing more is placed";
}

TEST_F(FoodConveyor, TheOldestFoodUnderTheBladeIsCutUntilTooLittleIsLeftAndItsSlicesFallAway) {
    m_Spawner->StartSpawn();
    ASSERT_TRUE(m_Game.RunUntil([&] { return m_Spawner->m_Targets.size() == 2; }));
    m_Spawner->StopSpawn();
    ASSERT_EQ(m_Spawner->m_Targets.size(), 2u);
    // Both carrots under the blade at 0.
    for (const Ref<CutTheFoodTargetContainer>& slot : m_Spawner->m_Targets) slot->Object().SetLocalPosition({});
    m_Spawner->m_Velocity = 0;
    const Vec3 blade = m_Spawner->Object().TransformPoint({0, 0, 0.1f});
    CutTheFoodTarget* first = m_Spawner->m_Targets[0]->Current();
    EXPECT_EQ(m_Spawner->CreateCut(blade), first);
    EXPECT_NEAR(first->CutFinish(), 0.1f, 1e-5f);
    EXPECT_EQ(m_Spawner->m_CutId, 100);
    EXPECT_EQ(m_Spawner->CreateCut(m_Spawner->Object().TransformPoint({0, 0, 0.5f})), nullptr) << "past both";

    // The slice in front flew off; the rest stays, to be cut again.
    SceneObject& mesh = *first->Object().FindChild("Mesh");
    // Four side points and the mesh make five children; the slice is added as the sixth, at index
    // 5.
    ASSERT_EQ(first->Object().ChildCount(), 6);
    const SceneObject& slice = first->Object().Child(5);
    EXPECT_FALSE(slice.Require<RigidBody>().IsKinematic());
    EXPECT_TRUE(mesh.Require<RigidBody>().IsKinematic());
    // The cut at 0.1 takes the front 0.1 m off a food that reaches from -0.2 to 0.2, which leaves
    // 0.3 m of its 0.1 by 0.1 section.
    EXPECT_NEAR(EnclosedVolume(*mesh.Require<MeshRenderer>().SharedMesh()), 0.1f * 0.1f * 0.3f, 1e-5f);
    EXPECT_TRUE(first->m_IsCanCut);

    // Cut at -0.17, with its back at -0.2, the carrot keeps 0.03 m.
    EXPECT_EQ(m_Spawner->CreateCut(m_Spawner->Object().TransformPoint({0, 0, -k_Half + 0.03f})), first);
    EXPECT_FALSE(first->IsWork()) << "under 0.05 m left is used up";
    EXPECT_FALSE(mesh.Require<RigidBody>().IsKinematic()) << "its rest falls too";
    EXPECT_EQ(m_Spawner->CreateCut(blade), m_Spawner->m_Targets[1]->Current()) << "the next in line";
}

} // namespace
} // namespace Cellblock
