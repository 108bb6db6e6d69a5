/*
 * Shows a number and, when asked, restarts the icon's pop from a stop; an unset label or icon is
 * skipped.
 */
#include "framework/collectables/CollectableContainer.h"

#include "engine/ui/Label.h"
#include "minigame/world/Scaler.h"

namespace Cellblock {

void CollectableContainer::SetCollectableValue(int i_Value, bool i_PopAnim) {
    if (m_CollectableText) m_CollectableText->SetText(std::to_string(i_Value));
    if (!i_PopAnim || !m_IconScaler) return;
    m_IconScaler->StopAnimation();
    m_IconScaler->StartAnimation();
}

} // namespace Cellblock
