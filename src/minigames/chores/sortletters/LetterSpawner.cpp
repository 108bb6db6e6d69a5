/*
 * Places the pile's tray at minus the pile's height, by a jump or a tween.
 */
#include "minigames/chores/sortletters/LetterSpawner.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void LetterSpawner::UpdateLetterHeight(float i_Height, bool i_IsAnimated) {
    // Needed on both paths, or a tween still running would overwrite the new position.
    m_UpdateLetterHeightTween.Kill();
    if (!i_IsAnimated) {
        m_TopRoot->SetLocalPosition({0, -i_Height, 0});
        return;
    }
    m_UpdateLetterHeightTween = Tweens::MoveLocalY(m_TopRoot, -i_Height, m_UpdateHeightTime).Ease(eEase::OutSine);
}

} // namespace Cellblock
