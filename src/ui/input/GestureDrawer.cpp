/*
 * Copies the first line of a gesture's first pattern into a line renderer, and a companion
 * component redraws it whenever the fight changes its gesture.
 */
#include "ui/input/GestureDrawer.h"

#include "engine/render/LineRenderer.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"

namespace Cellblock {

void GestureDrawer::DrawNewGesture(eGestureType i_Type) {
    Clear();
    const GesturesData::GestureData* gesture = GameConfig::Instance().Settings.Gestures.GetGesture(i_Type);
    if (!gesture || gesture->Patterns.empty() || gesture->Patterns.front().Shape.Lines.empty()) return;

    const StrokeLine& line = gesture->Patterns.front().Shape.Lines.front();
    std::vector<Vec3>& points = m_LineRenderer->m_Points;
    // Pattern points are centred on 0.5, so with a size of 300 the point (1, 0) lands at (150,
    // -150).
    for (Vec2 point : line.Points) points.emplace_back((point - 0.5f) * m_Size, 0);
    // Repeating the first point draws the closing edge.
    if (line.IsClosed && !points.empty()) points.push_back(points.front());
}

void GestureDrawer::Clear() {
    m_LineRenderer->m_Points.clear();
}

void DrawFightGestureDrawer::OnEnable() {
    // The event tells only of later changes, so the gesture already under way is read first.
    const auto* controller = Scene::Find<DrawGestureControllerFight>();
    m_GestureDrawer->DrawNewGesture(controller ? controller->CurrentGesture() : eGestureType::None);
    Listen(DrawGestureControllerFight::OnInitNewGesture,
           [this](eGestureType i_Type) { m_GestureDrawer->DrawNewGesture(i_Type); });
}

} // namespace Cellblock
