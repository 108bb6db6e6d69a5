/*
 * Cuts meshes and hulls by a plane, then does the same through a scene object that replaces its
 * own mesh and colliders. Front is the side that the plane's normal points to, and Back is the
 * rest. The mesh tests compare volumes and look for open edges, since either check alone could
 * miss a bad cap. The object tests give planes in world space but measure volumes in the mesh's
 * own units, so the object's scale enters the expected numbers.
 */
#include "engine/PhysicsScene.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSlicer.h"
#include "engine/render/SliceableObject.h"

#include <map>

namespace Engine {
namespace {

/// Whether every edge, told by where its ends are, is met once each way: the mesh has no hole and no flipped face.
testing::AssertionResult IsClosed(const Mesh& i_Mesh) {
    // Vertices at one place may differ in normal or tint, so edges are matched by position,
    // rounded to 0.0001, and not by index.
    const auto key = [&](std::uint32_t i_Index) {
        const Vec3 p = glm::round(i_Mesh.Vertices()[i_Index].Position * 1e4f);
        return std::tuple(int(p.x), int(p.y), int(p.z));
    };
    std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
    const std::vector<std::uint32_t>& indices = i_Mesh.Indices();
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        for (size_t i = 0; i < 3; ++i) {
            const auto from = key(indices[t + i]), to = key(indices[t + (i + 1) % 3]);
            if (from == to) continue;
            // An edge walked from A to B adds one here, and the neighbour that walks it from B to
            // A takes it away again. A missing or flipped neighbour leaves a balance other than
            // zero.
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    // The message gives the x of the edge's start in units of 0.0001: 2000 stands for 0.2.
    for (const auto& [edge, balance] : edges)
        if (balance != 0)
            return testing::AssertionFailure() << "an edge from " << std::get<0>(edge.first) << " is open";
    return testing::AssertionSuccess();
}

std::shared_ptr<Mesh> box(float i_Round = 0) {
    MeshBuilder builder;
    builder.SetColor(Color::Hex(0xff8000)).Box({1, 1, 1}, i_Round);
    return builder.Build();
}

// Splits the unit cube, which spans x from -0.5 to 0.5, into 0.3 in front and 0.7 behind.
const Plane k_AcrossX{.Normal = k_Right, .Point = {0.2f, 0, 0}};

TEST(MeshSlicer, ACubeCutTwiceLeavesClosedPiecesWhoseVolumesAddUp) {
    const std::shared_ptr<Mesh> cube = box();
    ASSERT_NEAR(EnclosedVolume(*cube), 1, 1e-5f);
    const std::optional<MeshHalves> first = SliceMesh(*cube, k_AcrossX);
    ASSERT_TRUE(first);
    EXPECT_NEAR(EnclosedVolume(*first->Front), 0.3f, 1e-5f);
    EXPECT_NEAR(EnclosedVolume(*first->Back), 0.7f, 1e-5f);
    // The bounds show that the halves were not swapped and that neither reaches over the plane.
    EXPECT_GT(first->Front->LocalBounds().Min.x, 0.2f - 1e-5f);
    EXPECT_LT(first->Back->LocalBounds().Max.x, 0.2f + 1e-5f);

    // The second cut goes through the first one's cap, slantwise.
    const std::optional<MeshHalves> second =
        SliceMesh(*first->Back, {.Normal = Normalized(Vec3(1, 1, 0)), .Point = {0, 0, 0}}, Color32(255, 0, 0));
    ASSERT_TRUE(second);
    EXPECT_NEAR(EnclosedVolume(*second->Front) + EnclosedVolume(*second->Back), 0.7f, 1e-5f);
    // The plane x + y = 0 meets the first cap at y = -0.2 and leaves a triangle with sides of 0.7
    // in front: 0.7 * 0.7 / 2 = 0.245.
    EXPECT_GT(EnclosedVolume(*second->Front), 0.2f);
    for (const Mesh* piece : {first->Front.get(), first->Back.get(), second->Front.get(), second->Back.get()})
        EXPECT_TRUE(IsClosed(*piece));
    const auto isRed = [](const Vertex& i_Vertex) { return i_Vertex.Tint == Color32(255, 0, 0); };
    const std::vector<Vertex>& cut = second->Back->Vertices();
    EXPECT_TRUE(std::any_of(cut.begin(), cut.end(), isRed)) << "the cap takes the tint it is given";
    const std::vector<Vertex>& kept = first->Back->Vertices();
    EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](const Vertex& i_Vertex) {
        return i_Vertex.Tint == Color32(Color::Hex(0xff8000));
    })) << "without one, the cap is tinted as the cut edges are";
}

TEST(MeshSlicer, RoundShapesAreCappedWhereverTheyAreCut) {
    MeshBuilder builder;
    builder.Ball(0.5f);
    const std::shared_ptr<Mesh> ball = builder.Build();
    for (const std::shared_ptr<Mesh>& shape : {box(0.2f), ball})
        for (const float at : {-0.45f, -0.1f, 0.f, 0.33f}) {
            const std::optional<MeshHalves> halves = SliceMesh(*shape, {.Normal = k_Right, .Point = {at, 0, 0}});
            ASSERT_TRUE(halves) << at;
            // The sum is compared with the volume of the uncut mesh, not with a formula, because a
            // ball made of flat faces holds less than a true one.
            EXPECT_NEAR(EnclosedVolume(*halves->Front) + EnclosedVolume(*halves->Back), EnclosedVolume(*shape), 1e-4f);
            EXPECT_TRUE(IsClosed(*halves->Front)) << at;
            EXPECT_TRUE(IsClosed(*halves->Back)) << at;
        }
}

TEST(MeshSlicer, APlaneThatMissesOrOnlyTouchesCutsNothing) {
    // The first two planes have the whole cube on one side, behind and in front. The third lies in
    // the face at x = 0.5, where a cut would leave an empty half.
    const std::shared_ptr<Mesh> cube = box();
    for (const Plane& plane :
         {Plane{.Normal = k_Right, .Point = {2, 0, 0}}, Plane{.Normal = k_Right, .Point = {-2, 0, 0}},
          Plane{.Normal = k_Right, .Point = {0.5f, 0, 0}}})
        EXPECT_FALSE(SliceMesh(*cube, plane)) << plane.Point.x;
}

TEST(MeshSlicer, AHullIsClippedToItsCornersBehindAndTheOutlineOfTheCut) {
    std::vector<Vec3> corners;
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) corners.emplace_back(x, y, z);
    const std::vector<Vec3> kept = ClipHull(corners, k_AcrossX);
    // Four corners at x = -0.5 stay, and the four edges along x each add a point at 0.2.
    EXPECT_EQ(kept.size(), 8u);
    for (const Vec3& corner : kept) EXPECT_TRUE(corner.x == -0.5f || std::abs(corner.x - 0.2f) < 1e-5f);
    // With the plane beyond the hull all corners are behind it and stay. With the plane on the
    // other side nothing is left.
    EXPECT_EQ(ClipHull(corners, {.Normal = k_Right, .Point = {1, 0, 0}}).size(), 8u);
    EXPECT_TRUE(ClipHull(corners, {.Normal = k_Right, .Point = {-1, 0, 0}}).empty());
}

class Slicing final : public SliceableObject {
public:
    // Each request adds one result, also when the plane misses, so the tests can count the
    // reports. They read the list straight after the call, without running a frame.
    void Slice(const Plane& i_Plane) {
        requestSlice(i_Plane, [this](const SliceResult& i_Result) { m_Results.push_back(i_Result); });
    }
    std::vector<SliceResult> m_Results;
};

class Sliceables : public PhysicsScene {
protected:
    Sliceables() {
        SceneObject& object = m_Level.AddChild("Cheese", {0, 1, 0});
        // The scale of 2 stretches the cheese to x from -1 to 1 in the world, so a world x is
        // twice the x in the mesh.
        object.SetLocalScale({2, 1, 1});
        AddMesh(object, box());
        object.Add<BoxCollider>(Vec3(1));
        object.Add<RigidBody>(1.f, true);
        m_Slicing = &object.Add<Slicing>();
    }
    Slicing* m_Slicing = nullptr;
};

TEST_F(Sliceables, TheBackStaysToBeCutAgainAndTheFrontFallsAwayWithItsOwnBody) {
    // World x 0.4 is 0.2 in the mesh, hence the 0.7 below. The height of 5 is far above the
    // cheese, but any point of the plane describes it equally well.
    m_Slicing->Slice({.Normal = k_Right, .Point = {0.4f, 5, 0}});
    ASSERT_EQ(m_Slicing->m_Results.size(), 1u);
    const SliceResult result = m_Slicing->m_Results[0];
    ASSERT_TRUE(result.IsSliced);
    ASSERT_TRUE(result.Front);
    EXPECT_EQ(result.Back.Get(), &m_Slicing->Object());
    // The front becomes a sibling of the back and not its child, so it can move by itself.
    EXPECT_EQ(result.Front->Parent(), &m_Level);
    EXPECT_NEAR(EnclosedVolume(*m_Slicing->Object().Require<MeshRenderer>().SharedMesh()), 0.7f, 1e-5f);

    RigidBody& body = result.Front->Require<RigidBody>();
    // The cheese's own body is kinematic, and so is the new one. The front stays in place until
    // the test lets it go.
    EXPECT_TRUE(body.IsKinematic());
    const Bounds front = result.Front->Require<MeshCollider>().WorldBounds();
    EXPECT_NEAR(front.Min.x, 0.4f, 0.02f);
    EXPECT_NEAR(front.Max.x, 1, 0.02f);
    m_Game.Step();
    const Bounds back = m_Slicing->Object().Require<MeshCollider>().WorldBounds();
    EXPECT_NEAR(back.Min.x, -1, 0.02f);
    EXPECT_NEAR(back.Max.x, 0.4f, 0.02f);
    // The box would still span the part that was cut off, up to x = 1.
    EXPECT_EQ(m_Slicing->Object().Get<BoxCollider>(), nullptr);

    body.SetKinematic(false);
    m_Game.Run(1);
    // The piece is 1 high, so its middle comes to rest about 0.5 above the floor.
    EXPECT_LT(result.Front->Position().y, 0.6f) << "it falls to the floor";

    // World x -0.6 is -0.3 in the mesh, which leaves -0.3 + 0.5 = 0.2 of it. This cut works on
    // what the first one left.
    m_Slicing->Slice({.Normal = k_Right, .Point = {-0.6f, 0, 0}});
    ASSERT_EQ(m_Slicing->m_Results.size(), 2u);
    EXPECT_TRUE(m_Slicing->m_Results[1].IsSliced);
    EXPECT_NEAR(EnclosedVolume(*m_Slicing->Object().Require<MeshRenderer>().SharedMesh()), 0.2f, 1e-5f);
    EXPECT_NEAR(m_Slicing->Object().Require<MeshCollider>().WorldBounds().Max.x, -0.6f, 0.02f);
}

TEST_F(Sliceables, ASliceThatMissesStillReportsAndChangesNothing) {
    const std::shared_ptr<Mesh> whole = m_Slicing->Object().Require<MeshRenderer>().SharedMesh();
    m_Slicing->Slice({.Normal = k_Right, .Point = {3, 0, 0}});
    ASSERT_EQ(m_Slicing->m_Results.size(), 1u);
    EXPECT_FALSE(m_Slicing->m_Results[0].IsSliced);
    EXPECT_FALSE(m_Slicing->m_Results[0].Front);
    // Compares the pointers: the object keeps the very same mesh, not an equal copy.
    EXPECT_EQ(m_Slicing->Object().Require<MeshRenderer>().SharedMesh(), whole);
    // The floor and the cheese: no front piece was added.
    EXPECT_EQ(m_Level.ChildCount(), 2);
    // The request is over even though it cut nothing.
    EXPECT_FALSE(m_Slicing->IsSlicePending());
}

} // namespace
} // namespace Engine
