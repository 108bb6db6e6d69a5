/*
 * Plays a bid's bill as hops: each bid makes a copy that lands on the table, and the round's
 * result sends that copy on and destroys it.
 */
#include "minigames/yard/shell/ShellDollarSequence.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void ShellDollarSequence::AnimationData::StartAnimation(Ref<SceneObject> i_Object, bool i_Destroy) const {
    if (!i_Object || !Target) return;
    const Tween jump = Tweens::Jump(i_Object, Target->Position(), Power, Time).Ease(eEase::Linear);
    if (i_Destroy)
        jump.OnComplete([i_Object] {
            if (i_Object) i_Object->Destroy();
        });
}

void ShellDollarSequence::StartNewBidAnimation() {
    if (!m_DollarPrefab || !m_DollarPlace) return;
    SceneObject& copy = Instantiate(m_DollarPrefab, m_DollarPlace->Parent(),
                                    Pose{m_DollarPlace->Position(), m_DollarPlace->Rotation()});
    copy.SetActive(true);
    m_CurrentDollar = copy;
    m_TableAnimation.StartAnimation(m_CurrentDollar, false);
}

void ShellDollarSequence::sendCurrent(const AnimationData& i_Animation) {
    i_Animation.StartAnimation(m_CurrentDollar, true);
    // The hop keeps its own reference, so clearing this one doesn't stop the destroy, and a second
    // send finds no bill and does nothing.
    m_CurrentDollar = nullptr;
}

} // namespace Cellblock
