/*
 * Keeps a collider's settings and passes changes on to a `ColliderProxy` that exists only between
 * `OnEnable` and `OnDisable`. Setters store the value and mark a live proxy as stale instead of
 * updating it at once; with no proxy the stored value simply waits, since the next one is made
 * from this collider.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ColliderProxy.h"

namespace Engine {

using eKind = ColliderShape::eKind;

Collider::Collider(ColliderShape i_Shape) : m_Shape(std::move(i_Shape)) {}

Collider::~Collider() = default;

void Collider::SetCenter(Vec3 i_Center) {
    EditShape().Center = i_Center;
}

Collider& Collider::SetTrigger(bool i_IsTrigger) {
    m_IsTrigger = i_IsTrigger;
    if (m_Proxy) m_Proxy->MarkStale();
    return *this;
}

void Collider::SetSurface(float i_Friction, float i_Bounciness) {
    m_Friction = std::max(i_Friction, 0.f);
    m_Bounciness = Clamp01(i_Bounciness);
    if (m_Proxy) m_Proxy->MarkShapeStale();
}

// The search starts at the collider's own object and passes over disabled bodies, so a body higher
// up can take their place.
RigidBody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (RigidBody* body = object->Get<RigidBody>(); body && body->IsEnabled()) return body;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    // While disabled there is no proxy to ask, so the box is worked out afresh from the shape and
    // the object's present pose and scale.
    if (!m_Proxy) return ScaledShape(m_Shape, Object().WorldScale()).BoundsAt(ScaledShape::Place(m_Shape, Object()));
    m_Proxy->Refresh();
    return m_Proxy->WorldBounds();
}

// The proxy is marked before the caller writes, so change the shape at once and do not keep the
// reference: a later write through it would go unnoticed.
ColliderShape& Collider::EditShape() {
    if (m_Proxy) m_Proxy->MarkShapeStale();
    return m_Shape;
}

void Collider::OnEnable() {
    m_Proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() {
    m_Proxy.reset();
}

BoxCollider::BoxCollider(Vec3 i_Size, Vec3 i_Center)
    : Collider({.Kind = eKind::Box, .Center = i_Center, .Size = i_Size}) {}

SphereCollider::SphereCollider(float i_Radius, Vec3 i_Center)
    : Collider({.Kind = eKind::Sphere, .Center = i_Center, .Radius = i_Radius}) {}

CapsuleCollider::CapsuleCollider(float i_Radius, float i_Height, Vec3 i_Center, int i_Axis)
    : Collider({.Kind = eKind::Capsule, .Center = i_Center, .Radius = i_Radius, .Height = i_Height, .Axis = i_Axis}) {}

MeshCollider::MeshCollider(std::vector<Vec3> i_Triangles, bool i_IsConvex)
    : Collider({.Kind = i_IsConvex ? eKind::ConvexHull : eKind::Mesh, .Triangles = std::move(i_Triangles)}) {}

} // namespace Engine
