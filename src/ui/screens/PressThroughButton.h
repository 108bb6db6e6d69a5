#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "framework/Game.h"

namespace Cellblock {

/// Clicks as soon as it is pressed, and hands that press on to whatever its click uncovers. The click must hide it.
class PressThroughButton final : public Button {
public:
    void OnPointerDown(const PointerEventData&) override {
        OnClick.Raise();
        if (!IsActiveAndEnabled()) PassPressOn();
    }
    void OnPointerClick(const PointerEventData&) override {}
};

/// Clicks as soon as it is pressed, for what must act on the moment of the touch rather than on the lift, such as a
/// needle that a tap stops. The rest of the press is its own.
class PressButton final : public Button {
public:
    void OnPointerDown(const PointerEventData& i_Event) override {
        Button::OnPointerDown(i_Event);
        if (IsInteractable() && IsPressNoticed()) OnClick.Raise();
    }
    void OnPointerClick(const PointerEventData&) override {}
};

} // namespace Cellblock
