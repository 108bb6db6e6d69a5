/*
 * Shows and hides m_Root by activating it, with an optional scale tween; each call first kills the
 * tween of the one before.
 */
#include "minigame/world/SimpleShowHIdeObject.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void SimpleShowHIdeObject::Show(bool i_IsAnimation) {
    m_ShowHideTween.Kill();
    // An animated show of an active root keeps its scale, so a hide interrupted at 0.4 grows back
    // from 0.4 instead of jumping to 0.
    if (!i_IsAnimation || !m_Root->IsActiveSelf()) m_Root->SetLocalScale(Vec3(i_IsAnimation ? 0 : 1));
    m_Root->SetActive(true);
    if (i_IsAnimation) m_ShowHideTween = Tweens::Scale(m_Root, 1, m_Time).Ease(eEase::OutSine);
}

void SimpleShowHIdeObject::Hide(bool i_IsAnimation) {
    m_ShowHideTween.Kill();
    if (!i_IsAnimation) return m_Root->SetActive(false);
    m_ShowHideTween =
        Tweens::Scale(m_Root, 0, m_Time).Ease(eEase::OutSine).OnComplete([root = m_Root] { root->SetActive(false); });
}

} // namespace Cellblock
