/*
 * Records the scale at creation for ResetValues, and builds a tween to FinalScale with the
 * configured update settings.
 */
#include "minigame/world/Scaler.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void Scaler::ResetValues() {
    AnimatorBase::ResetValues();
    if (m_InitialScale) Object().SetLocalScale(*m_InitialScale);
}

void Scaler::OnCreate() {
    AnimatorBase::OnCreate();
    m_InitialScale = Object().LocalScale();
}

Tween Scaler::buildTween() {
    // InitialScale is a configured start, separate from the recorded m_InitialScale; without the
    // flag the tween starts from the current scale.
    if (SetInitialScaleStart) Object().SetLocalScale(InitialScale);
    return Tweens::Scale(Object(), FinalScale, Duration)
        .Relative(IsRelative)
        .UpdateIn(UpdateType)
        .RealTime(UpdateFrameIndependant);
}

} // namespace Cellblock
