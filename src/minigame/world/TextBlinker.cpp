/*
 * Gives the label its Initial colour at creation and on each reset, and builds the tween to Final,
 * or an empty tween if there is no label.
 */
#include "minigame/world/TextBlinker.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace Cellblock {

void TextBlinker::ResetValues() {
    AnimatorBase::ResetValues();
    if (TextLabel) TextLabel->SetColor(Initial);
}

void TextBlinker::OnCreate() {
    AnimatorBase::OnCreate();
    ResetValues();
}

Tween TextBlinker::buildTween() {
    return TextLabel ? Tweens::Colorize(*TextLabel, Final, Duration) : Tween();
}

} // namespace Cellblock
