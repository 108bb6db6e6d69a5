#pragma once

#include "minigame/world/AnimatorBase.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// Blends a label from one colour to another.
class TextBlinker final : public AnimatorBase {
public:
    Color Initial;
    Color Final;
    Ref<Label> TextLabel;

    void ResetValues() override;

protected:
    void OnCreate() override;
    Tween buildTween() override;
};

} // namespace Cellblock
