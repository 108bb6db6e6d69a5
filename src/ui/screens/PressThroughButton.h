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

} // namespace Cellblock
