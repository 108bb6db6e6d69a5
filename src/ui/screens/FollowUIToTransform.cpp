/*
 * Projects the target to the screen through the main camera and places the widget there, in its
 * parent's coordinates.
 */
#include "ui/screens/FollowUIToTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Cellblock {

void FollowUIToTransform::OnCreate() {
    if (!m_Self) m_Self = RectTransform::Of(Object());
    // Taken from `m_Self`, which therefore has to be settled first.
    if (!m_Parent) m_Parent = m_Self->Parent();
}

void FollowUIToTransform::OnLateUpdate() {
    if (!m_Target) return;
    const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(m_Target->Position()));
    m_Self->SetAnchoredPosition(m_Parent->ScreenToLocal(onScreen));
}

} // namespace Cellblock
