/*
 * Supplies the base arrow with its marker and adds two scales: a fixed one set on enabling, and
 * one recomputed each late update from the clamped and unclamped positions. The base update has to
 * run first, since it writes both.
 */
#include "hub/freerun/ArrowFreeRunMission.h"

#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"

namespace Cellblock {

const GamePlayVariablesEditor::FreeRunArrowUIData& ArrowFreeRunMission::FreeRunArrowUI() {
    return GameConfig::Instance().GamePlay.FreeRunArrow;
}

SceneObject* ArrowFreeRunMission::CheckTransform() const {
    return m_LookTransform && m_LookTransform->IsActiveInHierarchy() ? m_LookTransform.Get() : nullptr;
}

void ArrowFreeRunMission::OnEnable() {
    ArrowBase::OnEnable();
    m_Scale->SetLocalScale(Vec3(FreeRunArrowUI().Size));
}

void ArrowFreeRunMission::OnLateUpdate() {
    ArrowBase::OnLateUpdate();
    const auto& scaling = FreeRunArrowUI().DistanceScale;
    if (!scaling.IsWork) return m_DsitanceScale->SetLocalScale(Vec3(1));
    const float beyond = Distance(m_Self->AnchoredPosition(), m_RealScreenPosition);
    // With Distance 1000 and ScaleMin 0.5, a marker 500 beyond the edge gives a scale of 0.75.
    m_DsitanceScale->SetLocalScale(Vec3(Lerp(1.f, scaling.ScaleMin, InverseLerp(0, scaling.Distance, beyond))));
}

} // namespace Cellblock
