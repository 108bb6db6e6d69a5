/*
 * Attaches the object to a new parent, then either sets the local pose at once or eases position
 * and rotation with two tweens of equal time, delay and ease.
 */
#include "minigame/world/NewParentAnimation.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void NewParentAnimation::SetNewParent(SceneObject* i_NewParent, float i_Time, float i_Delay, eEase i_Ease,
                                      Vec3 i_NewPosition, Vec3 i_NewRotation) {
    // Tweens from an earlier call would otherwise keep pulling the object to their old local pose
    // under the new parent.
    StopAnimation();
    Object().SetParent(i_NewParent);
    if (i_Time <= 0) {
        Object().SetLocalPosition(i_NewPosition);
        Object().SetLocalEuler(i_NewRotation);
        return;
    }
    m_SetParentTweenMove = Tweens::MoveLocal(Object(), i_NewPosition, i_Time).Delay(i_Delay).Ease(i_Ease);
    m_SetParentTweenRotation = Tweens::RotateLocal(Object(), i_NewRotation, i_Time).Delay(i_Delay).Ease(i_Ease);
}

void NewParentAnimation::StopAnimation() {
    m_SetParentTweenMove.Kill();
    m_SetParentTweenRotation.Kill();
}

} // namespace Cellblock
