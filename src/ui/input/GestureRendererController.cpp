/*
 * Hides a finished stroke's line once it has been judged, or soon after if it has not.
 * `checkPlayerEvents` links the two paths: `StartCheckPlayerEvents` sets it, the first verdict
 * clears it and starts the exit animation, and the waiting routine hides the line only if it is
 * still set.
 */
#include "ui/input/GestureRendererController.h"

#include "engine/ui/Polyline.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/InputVariablesEditor.h"
#include "minigames/yard/drawfight/DrawGestureControllerBase.h"

namespace Cellblock {

void GestureRendererController::OnEnable() {
    Listen(DrawGestureControllerBase::OnGestureResult, &GestureRendererController::gestureResultCallback);
}

void GestureRendererController::StartCheckPlayerEvents() {
    checkPlayerEvents = true;
    StartRoutine(hideIfUnjudged());
}

Routine GestureRendererController::hideIfUnjudged() {
    co_await NextFrame{};
    co_await NextFrame{};
    if (checkPlayerEvents) Object().SetActive(false);
}

void GestureRendererController::gestureResultCallback(bool i_IsCorrect) {
    // Taking the flag makes the line answer to one verdict; those that come before its stroke has
    // ended or after its own are ignored.
    if (!std::exchange(checkPlayerEvents, false)) return;
    Polyline& line = *uILineRenderer;
    const auto fade = [&](float i_Time) { return Tweens::Fade(line, 0, i_Time); };
    const auto& [right, wrong] = GameConfig::Instance().Input.GestureRender;

    const TweenSequence exit = Tweens::Sequence(*this);
    // A correct stroke changes colour before it fades, while a wrong one just fades.
    if (i_IsCorrect) {
        exit.Append(
            Tweens::Colorize(line, right.Color, right.TimeToColor).Delay(right.DelayToColor).Ease(right.EaseToColor));
        exit.Append(fade(right.TimeToFade).Delay(right.DelayToFade).Ease(right.EaseToFade));
    } else {
        exit.Append(fade(wrong.Time).Delay(wrong.Delay).Ease(wrong.Ease));
    }
    exit.RealTime().OnComplete([this] { Object().SetActive(false); });
}

} // namespace Cellblock
