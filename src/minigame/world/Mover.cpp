/*
 * Records the starting position at creation, in local or world space as IsLocal says, and goes
 * back there before each tween is built.
 */
#include "minigame/world/Mover.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void Mover::ResetValues() {
    AnimatorBase::ResetValues();
    // Before OnCreate there is no recorded position to restore.
    if (!m_InitialPosition) return;
    if (IsLocal)
        Object().SetLocalPosition(*m_InitialPosition);
    else
        Object().SetPosition(*m_InitialPosition);
}

void Mover::OnCreate() {
    AnimatorBase::OnCreate();
    m_InitialPosition = IsLocal ? Object().LocalPosition() : Object().Position();
}

Tween Mover::buildTween() {
    // Keeps relative moves from adding up: from x = 1 with an offset of 2, every run ends at 3.
    ResetValues();
    const Tween move = IsLocal ? Tweens::MoveLocal(Object(), FinalPosition, Duration)
                               : Tweens::Move(Object(), FinalPosition, Duration);
    return move.Relative(IsRelative);
}

} // namespace Cellblock
