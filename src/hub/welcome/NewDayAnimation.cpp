/*
 * Shows the texts and hides the background after two separate delays, both counted from enabling.
 * Close raises the completion event as the hiding starts, without waiting for it to end.
 */
#include "hub/welcome/NewDayAnimation.h"

#include "minigame/core/Waits.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void NewDayAnimation::Close() {
    m_Self->StartHideAnimationAndDisable();
    m_OnCompleted.Raise();
}

void NewDayAnimation::OnEnable() {
    m_TextesRoot->SetActive(false);
    StartRoutine(CallAfter(m_DelayToShowTextes, [this] { m_TextesRoot->SetActive(true); }));
    StartRoutine(CallAfter(m_DelayToHideBG, [this] { m_Background->StartHideAnimation(); }));
}

} // namespace Cellblock
