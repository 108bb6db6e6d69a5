/*
 * Writes a coin count to the label and restarts the icon's pop, passing over whichever of the two
 * references is unset.
 */
#include "framework/collectables/CoinContainer.h"

#include "engine/ui/Label.h"
#include "minigame/world/Scaler.h"

namespace Cellblock {

void CoinContainer::SetCoins(int i_Value, bool i_PopAnim) {
    if (m_CoinText) m_CoinText->SetText(std::to_string(i_Value));
    if (i_PopAnim) PopAnim();
}

void CoinContainer::PopAnim() {
    if (!m_IconScaler) return;
    m_IconScaler->StopAnimation();
    m_IconScaler->StartAnimation();
}

} // namespace Cellblock
