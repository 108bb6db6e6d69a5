/*
 * Dresses an icon for a state from the matching entry of `m_Graphics`, and finds the state again
 * by comparing sprites.
 */
#include "ui/screens/DayProgressionIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Cellblock {

DayProgressionIcon::eState DayProgressionIcon::State() const {
    if (m_Image && m_Image->Sprite())
        for (const GraphicsData& look : m_Graphics)
            if (look.Sprite == m_Image->Sprite()) return look.State;
    // Also the answer when there is no image, no sprite, or one that no entry lists.
    return eState::Completed;
}

void DayProgressionIcon::SetState(eState i_State) {
    if (!m_Image) return;
    // The loop runs on past the match, because the other entries' roots still have to be hidden.
    for (const GraphicsData& look : m_Graphics) {
        look.Root->SetActive(look.State == i_State);
        if (look.State != i_State) continue;
        m_Image->SetSprite(look.Sprite);
        m_Image->Rectangle().SetSizeDelta(look.Size);
    }
}

} // namespace Cellblock
