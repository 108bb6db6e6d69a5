/*
 * Sets the text and restarts the closing timer, so that `Init` with 3 seconds, called one second
 * after `Init` with 2, closes at 4 rather than 2.
 */
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace Cellblock {

void Screen_MiniGameYellowFailEffect::Init(float i_Time, std::string i_Text) {
    m_Text->SetText(std::move(i_Text));
    m_Closing.Kill();
    m_Closing = Tweens::After(*this, i_Time, &Screen_MiniGameYellowFailEffect::Close);
}

} // namespace Cellblock
