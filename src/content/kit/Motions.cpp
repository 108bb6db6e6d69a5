/*
 * Small components that move their object each frame: one sways, swells or spins it, one keeps it
 * above a target, one turns it as the camera is turned, and one slides labels back onto the
 * screen. Those that follow a target or the camera work in the late update, after the ordinary
 * updates have moved things. KeepInSight measures its children in metres, projects that rectangle
 * to pixels, and turns the shift it needs back into metres.
 */
#include "content/kit/Motions.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldLabel.h"

namespace Cellblock {

void Wobble::OnStart() {
    m_RestPosition = Object().LocalPosition();
    m_RestScale = Object().LocalScale();
}

void Wobble::OnUpdate() {
    const float wave = std::sin(2 * k_Pi * Time::Now() / m_Period);
    // Position and scale are set from the rest values taken at the start, so errors do not build
    // up, but a move made by other code is overwritten. A motion left at zero does not touch its
    // property.
    if (m_Bob != Vec3(0)) Object().SetLocalPosition(m_RestPosition + m_Bob * wave);
    if (m_Swell != 0) Object().SetLocalScale(m_RestScale * (1 + m_Swell * wave));
    if (m_Spin != Vec3(0)) Object().Rotate(m_Spin * Time::Delta());
}

void Hover::OnLateUpdate() {
    if (m_Target) Object().SetPosition(m_Target->Position() + Vec3(0, m_Height, 0));
}

void FaceCamera::OnLateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

namespace {

/// The rectangle that the labels and sprites just below the object take up, in its own plane, in metres.
Bounds extentOf(const SceneObject& i_Object) {
    // Starts inside out, so that the first item sets both ends. If nothing is included, Min.x
    // stays above Max.x, which OnLateUpdate takes as nothing to show.
    Bounds extent{Vec3(1e6f), Vec3(-1e6f)};
    const auto include = [&extent](Vec3 i_Middle, Vec2 i_Size) {
        extent.Include(i_Middle - Vec3(i_Size * 0.5f, 0));
        extent.Include(i_Middle + Vec3(i_Size * 0.5f, 0));
    };
    for (const SceneObject* child : i_Object.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const auto* label = child->Get<WorldLabel>()) include(child->LocalPosition(), label->TextSize());
        if (const auto* sprite = child->Get<SpriteRenderer>()) include(child->LocalPosition(), sprite->m_Size);
    }
    return extent;
}

/// How far to move a span along one axis of the screen so that it lies within [low, high]: to the low side if it fits
/// nowhere.
float slideInto(float i_Min, float i_Max, float i_Low, float i_High) {
    // Within [10, 1070], a span from -20 to 80 moves by 30, and one from 1000 to 1100 by -30.
    if (i_Min < i_Low || i_Max - i_Min > i_High - i_Low) return i_Low - i_Min;
    return i_Max > i_High ? i_High - i_Max : 0;
}

} // namespace

void KeepInSight::OnStart() {
    for (const SceneObject* child : Object().Children()) {
        for (Graphic* graphic : child->GetAll<Graphic>()) graphic->SetSeenThrough(true);
    }
}

void KeepInSight::OnLateUpdate() {
    // Back to rest before measuring, or the shift of the last frame would count as part of the
    // position. Each early return below also leaves the object here.
    Object().SetLocalPosition({});
    const Ref<Camera> camera = Camera::Main();
    const Bounds extent = extentOf(Object());
    if (!camera || !Object().Parent() || extent.Min.x > extent.Max.x) return;

    const Vec2 screen(camera->PixelWidth(), camera->PixelHeight());
    const Vec3 anchor = camera->WorldToScreenPoint((m_Anchor ? *m_Anchor : *Object().Parent()).Position());
    // Once the anchor itself is behind the camera or off the screen, its label is let go with it
    // and not held at the edge.
    if (anchor.z <= 0 || anchor.x < 0 || anchor.x > screen.x || anchor.y < 0 || anchor.y > screen.y) return;

    const CanvasScaler* scaler = Scene::Find<CanvasScaler>();
    const float units = scaler ? scaler->ScaleFor(screen) : screen.x / 1080;
    Vec2 low(screen.x, screen.y), high(0, 0);
    for (const Vec3& corner :
         {extent.Min, extent.Max, Vec3(extent.Min.x, extent.Max.y, 0), Vec3(extent.Max.x, extent.Min.y, 0)}) {
        const Vec3 point = camera->WorldToScreenPoint(Object().Position() + Object().Rotation() * WithZ(corner, 0));
        if (point.z <= 0) return;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    // Pixels per metre at the label's distance, taken from its width and used for its height too.
    // The lower limit keeps a label of no width from dividing by zero.
    const float perMetre = (high.x - low.x) / std::max(extent.Max.x - extent.Min.x, 0.01f);
    if (perMetre <= 0) return;
    const float margin = m_Margin * units;
    // The vertical span is negated so that the low side, which wins when the label does not fit,
    // is the top of the screen. With 1920 pixels of height and 200 to keep clear, a top edge at
    // 1800 moves by -80.
    const Vec2 slide{slideInto(low.x, high.x, margin, screen.x - margin),
                     -slideInto(-high.y, -low.y, m_TopClear * units - screen.y, -margin)};
    Object().SetLocalPosition(Vec3(slide / perMetre, 0));
}

} // namespace Cellblock
