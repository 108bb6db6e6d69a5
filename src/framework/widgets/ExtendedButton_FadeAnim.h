#pragma once

#include "engine/tween/Tween.h"
#include "framework/config/TweenData.h"
#include "framework/widgets/ExtendedButton.h"

#include <string>

namespace Cellblock {

/// A button that fades in after a delay, and only then takes clicks.
class ExtendedButton_FadeAnim : public ExtendedButton {
public:
    using ExtendedButton::Setup;
    /// Binds the callbacks, hides the button and starts the delay. Does nothing if it is set up.
    void Setup(const TweenData& i_TweenData, Action i_OnClick, PointerCallback i_OnDownEvent = {},
               PointerCallback i_OnUpEvent = {}, PointerCallback i_OnBeginDragEvent = {},
               PointerCallback i_OnDragEvent = {}, PointerCallback i_OnEndDragEvent = {},
               InteractivityChangedCallback i_OnInteractivityChanged = {});
    /// Fades in or out after the record's delay.
    virtual void FadeButton(bool i_Enable, const TweenData& i_TweenData, Action i_OnComplete = {});
    /// First finishes the delay and the fade.
    void ResetState() override;

    /// The ids of its delay and of its fade: the object's instance id, once and twice over.
    std::string FadeDelayID() const { return std::to_string(Object().InstanceId()); }
    std::string FadeAnimID() const { return FadeDelayID() + FadeDelayID(); }

protected:
    /// The delay is over; makes the button interactable.
    virtual void OnFadeAnimDelayCallback();

private:
    Tween m_DelayTween;
    Tween m_FadeTween;
};

} // namespace Cellblock
