#pragma once

#include "framework/widgets/ExtendedButton_FadeAnim.h"
#include "services/ads/AdsManagerBase.h"

namespace Cellblock {

/// A button that plays a rewarded video, and is interactable only while one is available.
class ExtendedButton_RV final : public ExtendedButton_FadeAnim {
public:
    using ResultCallback = std::function<void(eRewardVideoCallResult)>;

    bool DisableButtonAfterAdShown = true; ///< it pays only once
    bool DisableVisualOnClick = true; ///< when clear, it keeps its normal look from its click until the video closes

    /// Any callback may be null. Does nothing if it is set up.
    void Setup(ResultCallback i_RewardVideoCallResult, Action i_CloseWithSuccessCallback,
               Action i_CloseWithFailCallback, std::string i_PlacementID,
               InteractivityChangedCallback i_OnInteractivityChanged = {});
    /// The same, but it fades in, and follows availability only once the delay is over.
    void Setup(const TweenData& i_TweenData, ResultCallback i_RewardVideoCallResult, Action i_CloseWithSuccessCallback,
               Action i_CloseWithFailCallback, std::string i_PlacementID,
               InteractivityChangedCallback i_OnInteractivityChanged = {});

    /// True means "whenever a video is available".
    void SetInteractable(bool i_Value) override;
    void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) override;
    void ResetState() override;

    bool IsShowingAd() const { return m_IsShowingAd; }

private:
    void bind(ResultCallback i_Result, Action i_Success, Action i_Fail, std::string i_PlacementID);
    void trackAvailability(bool i_IsTracking);
    void setInteractivity(bool i_Value, eButtonInteractivityChangeReason i_Reason);
    void onRewardVideoAvailabilityChange(bool i_IsAvailable);
    void clickCallback();
    void successCallback();
    void failCallback();
    Routine wakeWhenReloaded();

    ResultCallback m_RewardVideoCallResult;
    Action m_CloseWithSuccessCallback;
    Action m_CloseWithFailCallback;
    std::string m_PlacementID;
    bool m_IsShowingAd = false;
    bool m_IsAutoInteractivityEventSetup = false;
};

} // namespace Cellblock
