/*
 * Lets one child at a time be picked up by a ray from the pointer and slid over the area's plane.
 * A press chooses the object and records the starting point, each update adds the pointer's
 * movement since the last frame, and the release reports the drop. Nothing responds until
 * SetInputWorks(true), and each object also needs its own IsWork.
 */
#include "minigames/stealth/hackpc/DragGameArea.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "minigames/stealth/hackpc/ScenePointer.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

namespace {

constexpr float k_TapRange = 30; ///< metres

} // namespace

void DragGameObjectBase::UpdateOrder(int i_StartIdnex) {
    for (std::size_t k = 0; k < m_Sprites.size(); ++k)
        if (m_Sprites[k]) m_Sprites[k]->SetSortingOrder(i_StartIdnex + int(k));
}

void DragGameArea::OrderData::InitNext() {
    // From 0 the first order is 1001 + 10 = 1011, then 1021. Steps of 10 leave room for ten
    // sprites an object before it overlaps the next one's range.
    if (Current < m_Start) Current = m_Start;
    Current += m_Step;
}

void DragGameArea::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &DragGameArea::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &DragGameArea::tapUpCallback);
}

void DragGameArea::OnStart() {
    m_DragGameObjects.clear();
    // Every child gets its own range of orders, later ones drawing above earlier ones.
    for (DragGameObjectBase* object : Object().GetAllInChildren<DragGameObjectBase>()) {
        m_DragGameObjects.push_back(*object);
        m_OrderData.InitNext();
        object->UpdateOrder(m_OrderData.Current);
    }
}

void DragGameArea::updateTapPosition() {
    m_InputData.CurrentTapPosition = PointerOnPlane(Object());
}

void DragGameArea::tapDownCallback(Vec2) {
    if (!m_InputData.IsWork) return;
    m_InputData.DragGameObject = nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(Input::PointerPosition()), k_TapRange)) {
        DragGameObjectBase* object = hit.Object ? hit.Object->Get<DragGameObjectBase>() : nullptr;
        // Hits that can't be dragged are passed over, so an object behind them can still be picked
        // up.
        if (!object || !object->IsWork) continue;
        m_InputData.DragGameObject = *object;
        // A fresh, higher order brings the picked object in front of all the others.
        m_OrderData.InitNext();
        object->UpdateOrder(m_OrderData.Current);
        // Sets the baseline for the first update; without it the object would jump by the distance
        // from the previous drag's last point.
        updateTapPosition();
        m_InputData.TapPosition = m_InputData.CurrentTapPosition;
        OnStartDrag.Raise(*object);
        return;
    }
}

void DragGameArea::OnUpdate() {
    if (!m_InputData.IsWork || !m_InputData.IsDrag()) return;
    const Vec3 previous = m_InputData.CurrentTapPosition;
    updateTapPosition();
    SceneObject& dragged = m_InputData.DragGameObject->Object();
    Vec3 at = dragged.LocalPosition();
    const DragAreaData& area = m_DragAreaData;
    // The movement is added to the clamped position: with MaxX 2, an object at 1.9 pushed by 0.3
    // stops at 2, and moves back as soon as the finger reverses.
    at.x = Clamp(at.x + m_InputData.CurrentTapPosition.x - previous.x, area.MinX, area.MaxX);
    at.y = Clamp(at.y + m_InputData.CurrentTapPosition.y - previous.y, area.MinY, area.MaxY);
    dragged.SetLocalPosition(at);
}

void DragGameArea::tapUpCallback() {
    if (!m_InputData.IsWork || !m_InputData.IsDrag()) return;
    updateTapPosition();
    const Ref<DragGameObjectBase> dragged = m_InputData.DragGameObject;
    OnFinishDrag.Raise(*dragged);
    // Cleared after the event, so IsDrag is still true while OnFinishDrag's listeners run.
    m_InputData.DragGameObject = nullptr;
}

} // namespace Cellblock
