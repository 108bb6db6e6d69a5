/*
 * Keeps an object's position and size in step with its parent's rectangle. measureAnchors derives
 * the span and origin from the parent, place writes the object's position, and refit does both and
 * then goes down to the children. The setters store their value and run as much of this as it
 * affects. Conversions to and from the screen go through a camera or, on a screen canvas, through
 * the object's transform alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Null for an object on a screen canvas, whose world is the screen itself.
const Camera* cameraOf(const SceneObject& i_Object) {
    const Canvas* canvas = Canvas::RootOf(i_Object);
    if (canvas && canvas->RenderMode() != eRenderMode::World) return nullptr;
    return canvas && canvas->WorldCamera() ? canvas->WorldCamera() : Camera::Main().Get();
}

std::optional<Vec2> project(const SceneObject& i_Object, Vec2 i_ScreenPoint) {
    const Camera* camera = cameraOf(i_Object);
    if (!camera) return Vec2(i_Object.InverseTransformPoint(Vec3(i_ScreenPoint, i_Object.Position().z)));
    const Ray ray = camera->ScreenPointToRay(i_ScreenPoint);
    // A ray that misses the object's plane gives no point: ScreenToLocal then returns (0, 0), and
    // ContainsScreenPoint false.
    const auto distance = Plane{i_Object.Forward(), i_Object.Position()}.Intersect(ray);
    if (!distance) return std::nullopt;
    return Vec2(i_Object.InverseTransformPoint(ray.At(*distance)));
}

} // namespace

RectTransform& RectTransform::Of(SceneObject& i_Object) {
    if (auto* existing = i_Object.Get<RectTransform>()) return *existing;
    auto& added = i_Object.Add<RectTransform>();
    added.refit();
    return added;
}

void RectTransform::SetAnchors(Vec2 i_Min, Vec2 i_Max) {
    m_AnchorMin = i_Min;
    m_AnchorMax = i_Max;
    refit();
}

void RectTransform::Stretch(Vec2 i_Margin) {
    // Set directly, as SetAnchors refits everything anyway. A margin of 10 in a parent 300 wide
    // gives a delta of -20 and a size of 280.
    m_SizeDelta = -2.f * i_Margin;
    SetAnchors(Vec2(0), Vec2(1));
    // The pivot shifts with the margin: at 0 it lies one margin inside the low edge, at 0.5 in the
    // middle, at 1 one margin inside the high edge.
    place((2.f * m_Pivot - 1.f) * -i_Margin);
}

void RectTransform::SetPivot(Vec2 i_Pivot) {
    m_Pivot = i_Pivot;
    refit();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local(Object().LocalPosition());
    // If the object still stands where place put it, the stored value is exact. Otherwise it was
    // moved through the SceneObject, and the offset is worked out from there.
    return local == m_Origin + m_Anchored ? m_Anchored : local - m_Origin;
}

void RectTransform::SetAnchoredPosition(Vec2 i_Position) {
    place(i_Position);
}

void RectTransform::SetSizeDelta(Vec2 i_SizeDelta) {
    if (i_SizeDelta == m_SizeDelta) return;
    m_SizeDelta = i_SizeDelta;
    // The origin depends on the parent, the anchors and the pivot but not on the delta, so the
    // object itself stays put.
    refitChildren();
}

Rect RectTransform::LocalRect() const {
    // A pivot of 0.25 on a width of 200 gives -50 to 150.
    return {-m_Pivot * Size(), (1.f - m_Pivot) * Size()};
}

Rect RectTransform::ScreenRect() const {
    const auto [low, high] = LocalRect();
    const Vec2 first = LocalToScreen(low);
    Rect bounds{first, first};
    // Under rotation or perspective any corner can be the outermost, so all four count.
    for (const Vec2& corner : {Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
        const Vec2 point = LocalToScreen(corner);
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

Vec2 RectTransform::ScreenToLocal(Vec2 i_ScreenPoint) const {
    return project(Object(), i_ScreenPoint).value_or(Vec2(0));
}

Vec2 RectTransform::LocalToScreen(Vec2 i_LocalPoint) const {
    const Vec3 world = Object().TransformPoint(Vec3(i_LocalPoint, 0));
    const Camera* camera = cameraOf(Object());
    return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

bool RectTransform::ContainsScreenPoint(Vec2 i_ScreenPoint) const {
    const Vec3 scale = Object().WorldScale();
    // A flattened object has no inverse transform to bring the point into its space.
    if (scale.x == 0 || scale.y == 0) return false;
    const auto local = project(Object(), i_ScreenPoint);
    return local && LocalRect().Contains(*local);
}

RectTransform* RectTransform::Parent() const {
    return Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
}

void RectTransform::OnCreate() {
    refit();
}

void RectTransform::OnParentChanged(bool i_KeptWorldPose) {
    // With the world pose kept, the new origin must be known first, so that refit reads the kept
    // position as an offset from it. Otherwise refit still reads against the old origin and
    // carries the anchored position over to the new parent.
    if (i_KeptWorldPose) measureAnchors();
    refit();
}

void RectTransform::measureAnchors() {
    const RectTransform* parent = Parent();
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    m_Span = outer.Size() * (m_AnchorMax - m_AnchorMin);
    // In a parent from -200 to 200, anchors 0.5 and 1 with a centred pivot give a span of 200 and
    // an origin of -200 + 200 + 100 = 100.
    m_Origin = outer.Min + outer.Size() * m_AnchorMin + m_Span * m_Pivot;
}

void RectTransform::place(Vec2 i_AnchoredPosition) {
    m_Anchored = i_AnchoredPosition;
    const Vec3 position(m_Origin + m_Anchored, Object().LocalPosition().z);
    if (position != Object().LocalPosition()) Object().SetLocalPosition(position);
}

void RectTransform::refit() {
    // Read before measureAnchors replaces the origin it counts from.
    const Vec2 anchored = AnchoredPosition();
    measureAnchors();
    place(anchored);
    refitChildren();
}

void RectTransform::refitChildren() {
    // Stores the new rectangle and compares the old one with it. Children depend on nothing else
    // here, so an unchanged rectangle ends the descent.
    if (std::exchange(m_ChildrenFitTo, LocalRect()) == LocalRect()) return;
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (auto* child = Object().Child(i).Get<RectTransform>()) child->refit();
}

RectTransform& AddRect(SceneObject& i_Parent, std::string i_Name, Vec2 i_Size) {
    RectTransform& rect = RectTransform::Of(i_Parent.AddChild(std::move(i_Name)));
    rect.SetSizeDelta(i_Size);
    return rect;
}

} // namespace Engine
