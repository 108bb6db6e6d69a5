/*
 * Hides the button in Setup and starts two tweens with the same delay, one to make it interactable
 * and one to raise its alpha, which ResetState completes before the base class unbinds the button.
 */
#include "framework/widgets/ExtendedButton_FadeAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Cellblock {

void ExtendedButton_FadeAnim::Setup(const TweenData& i_TweenData, Action i_OnClick, PointerCallback i_OnDownEvent,
                                    PointerCallback i_OnUpEvent, PointerCallback i_OnBeginDragEvent,
                                    PointerCallback i_OnDragEvent, PointerCallback i_OnEndDragEvent,
                                    InteractivityChangedCallback i_OnInteractivityChanged) {
    if (IsSetup()) return;
    SetIsSetup(true);
    SetEvents(std::move(i_OnClick), std::move(i_OnDownEvent), std::move(i_OnUpEvent), std::move(i_OnBeginDragEvent),
              std::move(i_OnDragEvent), std::move(i_OnEndDragEvent), std::move(i_OnInteractivityChanged));
    Button::SetInteractable(false); // with no event and no change of look
    SetGraphicsVisibility(false);

    m_DelayTween.Kill();
    // Clicks are tied to the delay and not to the fade's duration, so the button can be pressed
    // while it is still partly transparent.
    m_DelayTween =
        Tweens::After(*this, i_TweenData.Delay, &ExtendedButton_FadeAnim::OnFadeAnimDelayCallback).Id(FadeDelayID());
    FadeButton(true, i_TweenData);
}

void ExtendedButton_FadeAnim::FadeButton(bool i_Enable, const TweenData& i_TweenData, Action i_OnComplete) {
    // A fade still running would write the same alpha as the new one.
    m_FadeTween.Kill();
    m_FadeTween = Tweens::Property(canvasGroup(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, i_Enable ? 1.f : 0.f,
                                   i_TweenData.Duration)
                      .Ease(i_TweenData.Ease)
                      .Delay(i_TweenData.Delay)
                      .RealTime()
                      .Id(FadeAnimID())
                      .OnComplete(std::move(i_OnComplete));
}

void ExtendedButton_FadeAnim::ResetState() {
    m_DelayTween.Complete();
    m_FadeTween.Complete();
    // Last, because completing the delay can make the button interactable, and the reset must have
    // the final word.
    ExtendedButton::ResetState();
}

void ExtendedButton_FadeAnim::OnFadeAnimDelayCallback() {
    SetInteractable(true);
}

} // namespace Cellblock
