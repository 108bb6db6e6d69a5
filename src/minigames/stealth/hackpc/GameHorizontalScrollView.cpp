/*
 * Scrolls a strip of items by moving its root along x between two limits that Init works out from
 * the layout. A press on the scroll area starts a drag and remembers the item under the finger;
 * updates move the strip and the thumb; the release decides whether it was a tap. Init must run
 * before scrolling, since it sets both the items and the limits, and input is ignored until
 * SetInputWorks(true).
 */
#include "minigames/stealth/hackpc/GameHorizontalScrollView.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "minigames/stealth/hackpc/ScenePointer.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

namespace {

constexpr float k_TapRange = 40; ///< metres

} // namespace

void GameHorizontalScrollView::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &GameHorizontalScrollView::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &GameHorizontalScrollView::tapUpCallback);
}

void GameHorizontalScrollView::Init(float i_OffsetX, float i_DeltaX, float i_DeltaY, int i_RowCount, int i_ObjectCount,
                                    const Template<GameHorizontalScrollObjectBase>& i_Template) {
    SceneObject& root = *m_ScrollData.Root;
    for (SceneObject* child : root.Children()) child->Destroy();
    Objects.clear();
    // A row count of zero or less is treated as one row.
    const int rows = std::max(1, i_RowCount);
    const float side = m_ScrollData.Side;
    root.SetLocalPosition({-side, 0, 0});
    // The strip starts at its right-hand limit, showing the first column. With no items both
    // limits stay equal and it can't move.
    m_Sides.Max = m_Sides.Min = -side;
    for (int i = 0, column = 0, row = 0; i < i_ObjectCount; ++i) {
        GameHorizontalScrollObjectBase& item = Instantiate(i_Template, &root);
        const float x = float(column) * i_DeltaX + i_OffsetX;
        // Rows are centred on the strip's middle: two rows 1 apart lie at -0.5 and 0.5.
        item.Object().SetLocalPosition({x, float(row) * i_DeltaY - float(rows - 1) * i_DeltaY * 0.5f, 0});
        item.Object().SetActive(true);
        Objects.push_back(item);
        // The limit that brings the last column as far in from the right as the first is from the
        // left. With Side 3, no offset and a last column at x 8, Min is 3 - 8 = -5, so the strip
        // runs from -3 to -5.
        m_Sides.Min = std::min(m_Sides.Min, side - x - i_OffsetX);
        if (++row == rows) {
            row = 0;
            ++column;
        }
    }
}

void GameHorizontalScrollView::tapDownCallback(Vec2) {
    if (!m_InputData.IsWork) return;
    m_InputData.ScrollObject = nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    // The loop doesn't stop at the first match, because the item and the scroll area are separate
    // hits and both are wanted. If several items are hit, the last in the list is kept.
    for (const RayHit& hit : Physics::RaycastAll(ray, k_TapRange)) {
        if (auto* item = hit.Object ? hit.Object->Get<GameHorizontalScrollObjectBase>() : nullptr)
            m_InputData.ScrollObject = *item;
        if (hit.Collider.Get() == static_cast<Collider*>(m_ScrollData.ScrollArea.Get())) {
            m_InputData.IsDrag = true;
            m_InputData.TimeDrag = 0;
            const Mat4 toLocal = glm::inverse(m_ScrollData.ScrollArea->Object().WorldMatrix());
            m_InputData.TapPosition = Vec3(toLocal * Vec4(hit.Point, 1));
            m_InputData.CurrentTapPosition = m_InputData.TapPosition;
        }
    }
}

void GameHorizontalScrollView::OnUpdate() {
    if (!m_InputData.IsWork || !m_InputData.IsDrag) return;
    m_InputData.TimeDrag += Time::Delta();
    const float previous = m_InputData.CurrentTapPosition.x;
    m_InputData.CurrentTapPosition = PointerOnPlane(m_ScrollData.ScrollArea->Object());
    SceneObject& root = *m_ScrollData.Root;
    Vec3 at = root.LocalPosition();
    // Only the change since the last frame counts, scaled by Sensitivity: at 2, a finger movement
    // of 0.1 shifts the strip by 0.2.
    at.x = Clamp((m_InputData.CurrentTapPosition.x - previous) * m_ScrollData.Sensitivity + at.x, m_Sides.Min,
                 m_Sides.Max);
    root.SetLocalPosition(at);
    if (!m_BarData.Bar) return;
    Vec3 thumb = m_BarData.Bar->LocalPosition();
    // Max comes first because the strip moves left as the thumb moves right: with limits -3 and
    // -5, a strip at -4 puts the thumb in the middle.
    thumb.x = Lerp(-m_BarData.MaxPosition, m_BarData.MaxPosition, InverseLerp(m_Sides.Max, m_Sides.Min, at.x));
    m_BarData.Bar->SetLocalPosition(thumb);
}

void GameHorizontalScrollView::tapUpCallback() {
    if (!m_InputData.IsWork || !m_InputData.IsDrag) return;
    // Ended before OnTap, so its listeners find the drag already over.
    m_InputData.IsDrag = false;
    m_InputData.CurrentTapPosition = PointerOnPlane(m_ScrollData.ScrollArea->Object());
    // Compares only the press and release points, so a quick swipe that returns to its start still
    // counts as still. By default a 0.1 s press that moved 0.05 is a tap, while a 0.2 s one isn't.
    const bool isStill = Distance(m_InputData.TapPosition, m_InputData.CurrentTapPosition) < m_InputData.DistanceTap;
    if (m_InputData.TimeDrag < m_InputData.TimeTap && isStill && m_InputData.ScrollObject)
        OnTap.Raise(*m_InputData.ScrollObject);
}

} // namespace Cellblock
