#pragma once

#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace Engine {

/// A collider's shape at its size in the world, around its own centre. Capsules lie along y.
class ScaledShape final {
public:
    ScaledShape(const ColliderShape& i_Shape, Vec3 i_Scale);

    /// Where the shape stands when it belongs to that object.
    static Pose Place(const ColliderShape& i_Shape, const SceneObject& i_Object);

    ColliderShape::eKind Kind() const { return m_Kind; }
    /// Scaled to nothing, or without corners: it touches nothing.
    bool IsEmpty() const { return m_IsEmpty; }
    /// Of a box.
    Vec3 HalfSize() const { return m_HalfSize; }
    /// Of a sphere or capsule.
    float Radius() const { return m_Radius; }
    /// From a capsule's centre to the centre of a cap.
    float HalfLength() const { return m_HalfLength; }

    btCollisionShape& Bullet() const { return *m_Bullet; }
    /// Null for a concave mesh.
    const btConvexShape* Convex() const;
    Bounds BoundsAt(const Pose& i_Pose) const;

private:
    void makeFromPoints(const ColliderShape& i_Shape, Vec3 i_Scale);

    ColliderShape::eKind m_Kind;
    bool m_IsEmpty = false;
    Vec3 m_HalfSize{0};
    float m_Radius = 0;
    float m_HalfLength = 0;
    std::unique_ptr<btTriangleMesh> m_Triangles;
    std::unique_ptr<btCollisionShape> m_Bullet;
};

} // namespace Engine
