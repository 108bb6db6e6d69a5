/*
 * Cuts an object's mesh in two along a world plane: the object keeps the back half, and a new
 * object beside it gets the front one. requestSlice runs it all within one call: prepareSliceData
 * gathers the colliders, slice cuts, sliceFinished receives the result and the callback comes
 * last. When SliceMesh yields no halves, slice returns before changing anything. Colliders are
 * reduced to hull corners, clipped once for each side and rebuilt from what remains.
 */
#include "engine/render/SliceableObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSlicer.h"

namespace Engine {
namespace {

/// A collider's form as the corners of a convex hull in its object's space; none for a concave mesh. Round forms are
/// taken by fourteen points on them.
std::vector<Vec3> cornersOf(const ColliderShape& i_Shape) {
    using eKind = ColliderShape::eKind;
    std::vector<Vec3> corners;
    const auto ball = [&](Vec3 i_Center, float i_Radius) {
        for (int axis = 0; axis < 3; ++axis)
            for (const float side : {-1.f, 1.f}) {
                Vec3 offset{0};
                offset[axis] = side * i_Radius;
                corners.push_back(i_Center + offset);
            }
        // Dividing by the square root of 3, the length of (1, 1, 1), puts these eight points on
        // the sphere as well.
        for (const float x : {-1.f, 1.f})
            for (const float y : {-1.f, 1.f})
                for (const float z : {-1.f, 1.f}) corners.push_back(i_Center + Vec3(x, y, z) * (i_Radius / 1.7320508f));
    };
    switch (i_Shape.Kind) {
    case eKind::Box:
        for (const float x : {-0.5f, 0.5f})
            for (const float y : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f}) corners.push_back(i_Shape.Center + Vec3(x, y, z) * i_Shape.Size);
        break;
    case eKind::Sphere: ball(i_Shape.Center, i_Shape.Radius); break;
    case eKind::Capsule: {
        Vec3 half{0};
        // The height includes both round ends: height 2 and radius 0.5 put the balls 0.5 either
        // side of the centre. A capsule too short for that becomes one ball.
        half[i_Shape.Axis] = std::max(0.f, i_Shape.Height / 2 - i_Shape.Radius);
        ball(i_Shape.Center - half, i_Shape.Radius);
        ball(i_Shape.Center + half, i_Shape.Radius);
        break;
    }
    case eKind::ConvexHull: corners = i_Shape.Triangles; break;
    case eKind::Mesh: break;
    }
    return corners;
}

/// The plane in an object's own space, scale included.
Plane planeIn(const SceneObject& i_Object, const Plane& i_World) {
    // Multiplying by the transposed matrix keeps the normal square to the plane under uneven
    // scale. With scale (2, 1, 1), a normal along (1, 1, 0) becomes one along (2, 1, 0).
    const Mat4& world = i_Object.WorldMatrix();
    return {.Normal = Normalized(glm::transpose(glm::mat3(world)) * i_World.Normal),
            .Point = i_Object.InverseTransformPoint(i_World.Point)};
}

constexpr size_t k_HullCorners = 4; ///< the fewest that hold a volume

} // namespace

void SliceableObject::requestSlice(const Plane& i_WorldPlane, SliceCallback i_Callback) {
    // A request made during a slice, say from sliceFinished, is answered at once with an empty
    // result and is not queued.
    if (m_IsPending) {
        if (i_Callback) i_Callback(SliceResult{});
        return;
    }
    const SliceRequest request = prepareSliceData(i_WorldPlane, std::move(i_Callback));
    m_IsPending = true;
    const SliceResult result = slice(request);
    sliceFinished(result);
    // Cleared before the callback runs, so that the callback may ask for another cut of this
    // object.
    m_IsPending = false;
    const SliceCallback callback = request.Callback;
    if (callback) callback(result);
}

SliceRequest SliceableObject::prepareSliceData(const Plane& i_WorldPlane, SliceCallback i_Callback) {
    SliceRequest request{.Object = Object(), .WorldPlane = i_WorldPlane, .Callback = std::move(i_Callback)};
    for (Collider* collider : Object().GetAll<Collider>()) request.Colliders.emplace_back(*collider);
    return request;
}

SliceResult SliceableObject::slice(const SliceRequest& i_Request) {
    SceneObject* object = i_Request.Object.Get();
    MeshRenderer* renderer = object ? object->Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->SharedMesh()) return {};
    std::optional<MeshHalves> halves =
        SliceMesh(*renderer->SharedMesh(), planeIn(*object, i_Request.WorldPlane), m_CapTint);
    if (!halves) return {};

    renderer->SetMesh(halves->Back);
    SceneObject* parent = object->Parent();
    // The piece comes from the template if there is one, else as a new child of the same parent,
    // else as an object at the scene's root.
    SceneObject& front = m_FrontTemplate ? Instantiate(m_FrontTemplate, parent)
                         : parent        ? parent->AddChild(object->Name() + "Piece")
                                         : Scene::Create(object->Name() + "Piece");
    // Both halves are still in the original mesh's space, so the same parent and local transform
    // make them meet exactly at the cut.
    front.SetLocalPosition(object->LocalPosition());
    front.SetLocalRotation(object->LocalRotation());
    front.SetLocalScale(object->LocalScale());
    MeshRenderer& frontRenderer = front.GetOrAdd<MeshRenderer>();
    frontRenderer.SetMesh(halves->Front);
    frontRenderer.SetMaterials(renderer->SharedMaterials());
    frontRenderer.m_CastsShadows = renderer->m_CastsShadows;

    const Mat4 toObject = glm::inverse(object->WorldMatrix());
    const Plane behind = i_Request.WorldPlane;
    // The same plane with its normal turned round, so ClipHull can serve both sides.
    const Plane ahead{.Normal = -behind.Normal, .Point = behind.Point};
    for (const Ref<Collider>& ref : i_Request.Colliders) {
        Collider* collider = ref.Get();
        if (!collider) continue;
        SceneObject& owner = collider->Object();
        const std::vector<Vec3> corners = cornersOf(collider->Shape());
        // A concave mesh has no corners here; its collider stays as it is and gives the front
        // piece none.
        if (corners.empty()) continue;
        const std::vector<Vec3> kept = ClipHull(corners, planeIn(owner, behind));
        std::vector<Vec3> cut = ClipHull(corners, planeIn(owner, ahead));
        // Read now, because the collider may be destroyed before the front piece needs it.
        const bool isTrigger = collider->IsTrigger();
        // Too few corners remain for a volume on the back side, so the collider is switched off. A
        // hull takes its new corners in place, while other forms cannot hold them and give way to
        // a MeshCollider.
        if (kept.size() < k_HullCorners) {
            collider->SetEnabled(false);
        } else if (collider->Shape().Kind == ColliderShape::eKind::ConvexHull) {
            static_cast<MeshCollider*>(collider)->SetTriangles(kept);
        } else {
            owner.Add<MeshCollider>(kept).SetTrigger(isTrigger);
            collider->SetEnabled(false);
            collider->DestroyComponent();
        }
        if (cut.size() < k_HullCorners) continue;
        // The front piece shares the object's transform, so corners brought from the owner's space
        // into the object's also fit the front.
        const Mat4 toFront = toObject * owner.WorldMatrix();
        for (Vec3& corner : cut) corner = Vec3(toFront * Vec4(corner, 1));
        front.Add<MeshCollider>(std::move(cut)).SetTrigger(isTrigger);
    }
    // A template that brings its own body keeps it.
    if (!front.Get<RigidBody>()) front.Add<RigidBody>(1.f, true);
    return {.IsSliced = true, .Front = front, .Back = *object};
}

} // namespace Engine
