/*
 * Records the rotation at creation, in the space IsLocal selects, restores it on reset, and builds
 * a tween that turns the object by FinalLocalRotation in that space.
 */
#include "minigame/world/Rotator.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void Rotator::ResetValues() {
    AnimatorBase::ResetValues();
    if (!m_InitialRotation) return;
    if (IsLocal)
        Object().SetLocalRotation(*m_InitialRotation);
    else
        Object().SetRotation(*m_InitialRotation);
}

void Rotator::OnCreate() {
    AnimatorBase::OnCreate();
    m_InitialRotation = IsLocal ? Object().LocalRotation() : Object().Rotation();
}

// Adds to the rotation the object has; nothing here goes back to the initial one first.
Tween Rotator::buildTween() {
    return IsLocal ? Tweens::RotateLocalBy(Object(), FinalLocalRotation, Duration)
                   : Tweens::RotateBy(Object(), FinalLocalRotation, Duration);
}

} // namespace Cellblock
