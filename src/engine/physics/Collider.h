#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Engine {

class ColliderProxy;
class RigidBody;

/// A collider's form in its object's own space, before scaling.
struct ColliderShape {
    enum class eKind { Box, Sphere, Capsule, ConvexHull, Mesh };

    eKind Kind = eKind::Box;
    Vec3 Center{0};
    Vec3 Size{1}; ///< of a box
    float Radius = 0.5f; ///< of a sphere or capsule
    float Height = 2; ///< of a capsule, caps included
    int Axis = 1; ///< along which a capsule lies: x 0, y 1, z 2
    std::vector<Vec3> Triangles; ///< of a hull or mesh, three corners each
};

/// Gives its object a solid form, or a trigger volume, that follows the object's pose and scale however it is moved.
/// A trigger reports every collider it overlaps, scenery and other triggers included, except those of its own object
/// or body. The hooks run on both colliders' objects and on the objects of their bodies.
class Collider : public Component {
public:
    ~Collider() override;
    /// Ahead of the game, whose enable hooks may already cast rays and push bodies.
    int ExecutionOrder() const override { return -1000; }

    /// The form as given, unscaled.
    const ColliderShape& Shape() const { return m_Shape; }
    /// The form's centre in the object's own space.
    Vec3 Center() const { return m_Shape.Center; }
    /// Moves the form within its object; a live collider takes the change before the next test.
    void SetCenter(Vec3 i_Center);

    /// Whether it only reports overlaps, and stops nothing.
    bool IsTrigger() const { return m_IsTrigger; }
    /// Returns the collider, so that `Add<BoxCollider>(size).SetTrigger()` is one expression.
    Collider& SetTrigger(bool i_IsTrigger = true);
    /// A fast trigger is swept from its last tested pose, and reports what it passed in the order it met it.
    bool IsFast() const { return m_IsFast; }
    /// Sweeps the trigger from its last tested pose; a solid collider ignores it.
    void SetFast(bool i_IsFast = true) { m_IsFast = i_IsFast; }

    /// Sets the friction (0 is ice, 0.6 the default) and the share of speed that a bounce keeps (0 by default).
    void SetSurface(float i_Friction, float i_Bounciness);
    /// The friction as set, never below 0.
    float Friction() const { return m_Friction; }
    /// The share of speed that a bounce keeps, clamped to 0..1.
    float Bounciness() const { return m_Bounciness; }

    /// The nearest enabled body on this object or above it, or null.
    RigidBody* AttachedBody() const;
    /// The world-space box around the collider as it stands now.
    Bounds WorldBounds() const;

protected:
    explicit Collider(ColliderShape i_Shape);
    /// The shape, for changing.
    ColliderShape& EditShape();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderProxy;

    ColliderShape m_Shape;
    bool m_IsTrigger = false;
    bool m_IsFast = false;
    float m_Friction = 0.6f;
    float m_Bounciness = 0;
    std::unique_ptr<ColliderProxy> m_Proxy; ///< exists while enabled
};

/// A box about its centre.
class BoxCollider final : public Collider {
public:
    /// A box of that size, in metres along each axis.
    explicit BoxCollider(Vec3 i_Size = Vec3{1}, Vec3 i_Center = Vec3{0});

    /// The box's size in metres, before the object's scale.
    Vec3 Size() const { return Shape().Size; }
    /// Resizes the box; a live collider takes the change before the next test.
    void SetSize(Vec3 i_Size) { EditShape().Size = i_Size; }
};

/// Stays round: it takes the largest axis of its object's scale.
class SphereCollider final : public Collider {
public:
    /// A ball of that radius in metres.
    explicit SphereCollider(float i_Radius = 0.5f, Vec3 i_Center = Vec3{0});

    /// The radius in metres, before the object's scale.
    float Radius() const { return Shape().Radius; }
    /// Sets the radius; a live collider takes the change before the next test.
    void SetRadius(float i_Radius) { EditShape().Radius = i_Radius; }
};

/// Unless on a dynamic body it is taken for a figure: it never collides with what hangs below its object (limbs, held
/// things) and is no part of the navigation mesh.
class CapsuleCollider : public Collider {
public:
    /// The height includes the caps; the axis is x 0, y 1 or z 2.
    explicit CapsuleCollider(float i_Radius = 0.5f, float i_Height = 2, Vec3 i_Center = Vec3{0}, int i_Axis = 1);

    /// The caps' radius in metres, before the object's scale.
    float Radius() const { return Shape().Radius; }
    /// Sets the caps' radius; a live collider takes the change before the next test.
    void SetRadius(float i_Radius) { EditShape().Radius = i_Radius; }
    /// The full length in metres, caps included.
    float Height() const { return Shape().Height; }
    /// Sets the full length, caps included; a live collider takes the change before the next test.
    void SetHeight(float i_Height) { EditShape().Height = i_Height; }
};

/// A convex one is the hull of its corners and can be anything, a sight cone or a falling slice. A concave one is a
/// surface with no inside: it serves as scenery and for rays, and adds nothing to a body's form.
class MeshCollider final : public Collider {
public:
    /// Takes three corners per triangle; a convex collider accepts any cloud of points.
    explicit MeshCollider(std::vector<Vec3> i_Triangles = {}, bool i_IsConvex = true);

    /// Replaces the corners, three per triangle; a live collider takes the change before the next test.
    void SetTriangles(std::vector<Vec3> i_Triangles) { EditShape().Triangles = std::move(i_Triangles); }
};

} // namespace Engine
