/*
 * Bakes a collider's scale into a Bullet shape, so that a pose needs only a position and a
 * rotation. The constructor clamps what is too thin and keeps the measures that fit the kind;
 * hulls and meshes get their corners scaled in makeFromPoints. Place gives the matching pose, with
 * the turn that a capsule along x or z needs, so the two belong together. An empty shape still
 * gets a tiny Bullet shape, which leaves callers to ask IsEmpty.
 */
#include "engine/physics/detail/ScaledShape.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/detail/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace Engine {
namespace {

using eKind = ColliderShape::eKind;

constexpr float k_Thinnest = 1e-4f; ///< metres
constexpr float k_LargestMargin = 0.01f; ///< metres; Bullet's own 4 cm would round a coin into a ball
constexpr float k_MeshMargin = 0.002f;

float Largest(Vec3 i_Vector) {
    return std::max({i_Vector.x, i_Vector.y, i_Vector.z});
}

} // namespace

ScaledShape::ScaledShape(const ColliderShape& i_Shape, Vec3 i_Scale) : m_Kind(i_Shape.Kind) {
    const Vec3 scale = glm::abs(i_Scale);
    switch (m_Kind) {
    case eKind::Box:
        m_HalfSize = glm::max(glm::abs(i_Shape.Size) * scale * 0.5f, k_Thinnest);
        // A box is empty only if all three sides vanish: size (2, 1, 0) gives half sizes (1, 0.5,
        // 0.0001) and still collides.
        m_IsEmpty = Largest(m_HalfSize) <= k_Thinnest;
        m_Bullet = std::make_unique<btBoxShape>(ToBullet(m_HalfSize));
        // The negations pick the smallest half size. Half sizes (0.5, 0.5, 0.02) give a margin of
        // 0.002; from 0.1 upwards the cap of 0.01 holds.
        m_Bullet->setMargin(std::min(k_LargestMargin, -Largest(-m_HalfSize) * 0.1f));
        break;
    case eKind::Sphere:
        m_Radius = std::max(i_Shape.Radius * Largest(scale), k_Thinnest);
        m_IsEmpty = m_Radius <= k_Thinnest;
        m_Bullet = std::make_unique<btSphereShape>(m_Radius);
        break;
    case eKind::Capsule: {
        const int axis = i_Shape.Axis;
        // The two axes across the capsule set its radius, and the larger scale wins.
        m_Radius = std::max(i_Shape.Radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), k_Thinnest);
        // The height includes both caps. Height 2 and radius 0.5 leave 0.5; height 0.8 would go
        // negative, so it becomes 0 and the capsule a sphere.
        m_HalfLength = std::max(i_Shape.Height * scale[axis] * 0.5f - m_Radius, 0.f);
        m_IsEmpty = m_Radius <= k_Thinnest;
        m_Bullet = std::make_unique<btCapsuleShape>(m_Radius, m_HalfLength * 2);
        break;
    }
    case eKind::ConvexHull:
    case eKind::Mesh: makeFromPoints(i_Shape, i_Scale); break;
    }
}

void ScaledShape::makeFromPoints(const ColliderShape& i_Shape, Vec3 i_Scale) {
    const std::vector<Vec3>& points = i_Shape.Triangles;
    // The scale keeps its sign for corners, so a negative one mirrors them.
    m_IsEmpty = points.size() < 3 || Largest(glm::abs(i_Scale)) < k_Thinnest;
    const auto corner = [&](size_t i_Index) { return ToBullet(points[i_Index] * i_Scale); };
    if (m_IsEmpty) {
        m_Bullet = std::make_unique<btSphereShape>(k_Thinnest);
    } else if (m_Kind == eKind::ConvexHull) {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(k_MeshMargin);
        // False puts off the bounds, which recalcLocalAabb() works out once after the last point.
        for (size_t i = 0; i < points.size(); ++i) hull->addPoint(corner(i), false);
        constexpr size_t k_FewPoints = 32;
        if (points.size() > k_FewPoints) hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        m_Bullet = std::move(hull);
    } else {
        m_Triangles = std::make_unique<btTriangleMesh>();
        // Bullet's mesh shape refers to m_Triangles without copying it, so they must live as long
        // as the shape. Corners short of a full triple are left out: 7 points make two triangles.
        for (size_t i = 0; i + 2 < points.size(); i += 3)
            m_Triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        m_Bullet = std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), true);
        m_Bullet->setMargin(k_MeshMargin);
    }
}

Pose ScaledShape::Place(const ColliderShape& i_Shape, const SceneObject& i_Object) {
    Pose pose{i_Object.TransformPoint(i_Shape.Center), i_Object.Rotation()};
    // The turn is multiplied on the right, so it lays the capsule along x or z before the object's
    // own rotation applies.
    if (i_Shape.Kind == eKind::Capsule && i_Shape.Axis != 1)
        pose.Rotation *= AngleAxis(90, i_Shape.Axis == 0 ? k_Forward : k_Right);
    return pose;
}

const btConvexShape* ScaledShape::Convex() const {
    return m_Bullet->isConvex() ? static_cast<const btConvexShape*>(m_Bullet.get()) : nullptr;
}

Bounds ScaledShape::BoundsAt(const Pose& i_Pose) const {
    btVector3 min, max;
    m_Bullet->getAabb(ToBullet(i_Pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

} // namespace Engine
