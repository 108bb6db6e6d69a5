/*
 * Waits, then fills and shows the label and passes the callback on to its typing; without a label
 * the callback is not called, which halts whatever waits for it.
 */
#include "minigames/stealth/hackpc/HackPCEnablePCField.h"

#include "engine/tween/Tweens.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {

void HackPCEnablePCField::StartAnimation(float i_Delay, std::string i_Text, Action i_Completed) {
    Tweens::After(*this, std::max(0.01f, i_Delay), [this, i_Text, i_Completed] {
        if (!m_TextTypeAnimation) return;
        m_TextTypeAnimation->SetText(i_Text);
        m_TextTypeAnimation->Object().SetActive(true);
        m_TextTypeAnimation->StartAnimation(0, i_Completed);
    });
}

} // namespace Cellblock
