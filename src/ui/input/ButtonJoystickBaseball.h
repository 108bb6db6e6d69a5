#pragma once

#include "ui/input/BaseballAim.h"
#include "ui/input/ButtonJoystickSimple.h"

namespace Cellblock {

/// A touch area whose release also reports what the reticle was on.
class ButtonJoystickBaseball final : public ButtonJoystickSimple {
public:
    /// The target, or null, and the point aimed at.
    static inline Global<Event<BaseballTargetLinker*, Vec3>> TapUpBaseballListeners;

    Ref<BaseballAim> m_BaseballAim;

    void OnPointerUp(const PointerEventData& i_Event) override {
        ButtonJoystickSimple::OnPointerUp(i_Event);
        TapUpBaseballListeners.Raise(m_BaseballAim->LastLinker, m_BaseballAim->LastHitPoint);
    }
};

} // namespace Cellblock
