/*
 * Each late update projects the target onto the screen and, if it falls outside, puts the arrow on
 * the border of the parent's rectangle. CheckTransform supplies the target, and
 * m_RealScreenPosition keeps the unclamped point for subclasses.
 */
#include "hub/freerun/ArrowBase.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Cellblock {

void ArrowBase::OnEnable() {
    m_Parent = RectTransform::Of(*Object().Parent());
}

void ArrowBase::OnLateUpdate() {
    const SceneObject* target = CheckTransform();
    const Ref<Camera> camera = Camera::Main();
    if (!target || !camera) return m_Arrow->SetActive(false);

    const Vec3 onScreen = camera->WorldToScreenPoint(target->Position());
    Vec2 point(onScreen.x, onScreen.y);
    // A point behind the camera projects mirrored. The sign change turns (300, 200) into (-300,
    // -200), which fails the test for being in view.
    if (camera->Object().InverseTransformPoint(target->Position()).z < 0) point = -point;
    const bool isInView =
        point.x > 0 && point.x < float(camera->PixelWidth()) && point.y > 0 && point.y < float(camera->PixelHeight());
    m_Arrow->SetActive(!isInView);
    if (isInView) return;

    m_RealScreenPosition = m_Parent->ScreenToLocal(point);
    const Vec2 half = m_Parent->Size() * 0.5f;
    // With a half size of (400, 300), a target at (900, 150) gives an edge of (400, 150) and a
    // turn of about 20.6 degrees.
    const Vec2 edge(std::clamp(m_RealScreenPosition.x, -half.x, half.x),
                    std::clamp(m_RealScreenPosition.y, -half.y, half.y));
    m_Self->SetAnchoredPosition(edge);
    constexpr float k_DegreesPerRadian = 57.29578f;
    m_Self->Object().SetEulerAngles({0, 0, std::atan2(edge.y, edge.x) * k_DegreesPerRadian});
}

} // namespace Cellblock
