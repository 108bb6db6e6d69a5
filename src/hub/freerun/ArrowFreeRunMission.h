#pragma once

#include "framework/config/GamePlayVariablesEditor.h"
#include "hub/freerun/ArrowBase.h"

namespace Cellblock {

/// A guide arrow to a marker of the free run. It shrinks as the marker lies farther beyond the edge.
class ArrowFreeRunMission final : public ArrowBase {
public:
    Ref<SceneObject> m_DsitanceScale; ///< scaled with the target's distance beyond the edge
    Ref<SceneObject> m_LookTransform;

    static const GamePlayVariablesEditor::FreeRunArrowUIData& FreeRunArrowUI();

    void Init(Ref<SceneObject> i_Target) { m_LookTransform = i_Target; }
    /// The target, while it is active.
    SceneObject* CheckTransform() const override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
};

} // namespace Cellblock
