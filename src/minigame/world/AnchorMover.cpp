/*
 * Animates a widget from the anchored position it had when first needed, which OnCreate records.
 */
#include "minigame/world/AnchorMover.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Cellblock {

void AnchorMover::ResetValues() {
    AnimatorBase::ResetValues();
    init();
    m_rectTransform->SetAnchoredPosition(m_InitialPosition);
}

void AnchorMover::OnCreate() {
    AnimatorBase::OnCreate();
    initialPosition();
}

Tween AnchorMover::buildTween() {
    // Going back first keeps relative moves from adding up: from 10 by 5, a second run ends at 15
    // again, not at 20.
    ResetValues();
    return Tweens::MoveAnchored(*m_rectTransform, FinalPosition, Duration).Relative(IsRelative);
}

void AnchorMover::init() {
    // Later calls stop here, so a position in mid-move cannot replace the first one.
    if (std::exchange(m_WasInit, true)) return;
    m_rectTransform = RectTransform::Of(Object());
    m_InitialPosition = m_rectTransform->AnchoredPosition();
}

Vec2 AnchorMover::initialPosition() {
    init();
    return m_InitialPosition;
}

} // namespace Cellblock
