#include "minigame/world/AnchorMover.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Cellblock {

void AnchorMover::ResetValues() {
    AnimatorBase::ResetValues();
    RectTransform::Of(Object()).SetAnchoredPosition(initialPosition());
}

void AnchorMover::OnCreate() {
    AnimatorBase::OnCreate();
    initialPosition();
}

Tween AnchorMover::buildTween() {
    ResetValues();
    return Tweens::MoveAnchored(RectTransform::Of(Object()), FinalPosition, Duration).Relative(IsRelative);
}

Vec2 AnchorMover::initialPosition() {
    if (!m_InitialPosition) m_InitialPosition = RectTransform::Of(Object()).AnchoredPosition();
    return *m_InitialPosition;
}

} // namespace Cellblock
