/*
 * Copies a trigger's occupied flag into a named animator bool whenever the trigger reports a
 * change; enabling alone does not set the bool.
 */
#include "minigame/world/TriggerActivateAnimator.h"

#include "engine/animation/Animator.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

void TriggerActivateAnimator::OnEnable() {
    if (m_TriggerGameObject)
        Listen(m_TriggerGameObject->OnTriggerUpdated, &TriggerActivateAnimator::triggerUpdatedCallback);
}

void TriggerActivateAnimator::triggerUpdatedCallback(TriggerGameObject&, bool i_IsHaveTriger, SceneObject&) {
    // Without an animator or a parameter name the event is ignored.
    if (m_Animator && !m_BoolAnimatorName.empty()) m_Animator->SetBool(m_BoolAnimatorName, i_IsHaveTriger);
}

} // namespace Cellblock
