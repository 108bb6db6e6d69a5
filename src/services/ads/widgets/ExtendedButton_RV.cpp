/*
 * Ties a button to rewarded videos. Setup stores the callbacks and, at once or after the tween's
 * delay, SetInteractable(true) starts following video availability. A click asks AdsManager for
 * the video, reports the answer and switches the button off; successCallback or failCallback later
 * passes on how the video ended. After a failure the button wakes again once a video is loaded,
 * unless tracking has been stopped.
 */
#include "services/ads/widgets/ExtendedButton_RV.h"

#include "framework/util/Bound.h"
#include "framework/util/ExtensionMethods.h"
#include "services/ads/AdsManager.h"

namespace Cellblock {
namespace {

using eReason = eButtonInteractivityChangeReason;

bool isVideoLoaded() {
    return AdsManager::Instance().IsRewardVideoLoaded();
}

} // namespace

void ExtendedButton_RV::Setup(ResultCallback i_RewardVideoCallResult, Action i_CloseWithSuccessCallback,
                              Action i_CloseWithFailCallback, std::string i_PlacementID,
                              InteractivityChangedCallback i_OnInteractivityChanged) {
    // While the button is set up, a second call changes nothing, and its callbacks are dropped
    // too.
    if (IsSetup()) return;
    bind(std::move(i_RewardVideoCallResult), std::move(i_CloseWithSuccessCallback), std::move(i_CloseWithFailCallback),
         std::move(i_PlacementID));
    SetIsSetup(true);
    SetInteractable(true);
    if (i_OnInteractivityChanged) OnInteractivityChanged.Subscribe(std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::Setup(const TweenData& i_TweenData, ResultCallback i_RewardVideoCallResult,
                              Action i_CloseWithSuccessCallback, Action i_CloseWithFailCallback,
                              std::string i_PlacementID, InteractivityChangedCallback i_OnInteractivityChanged) {
    if (IsSetup()) return;
    ExtendedButton_FadeAnim::Setup(i_TweenData, {}); // calls SetInteractable(true) when the delay ends
    bind(std::move(i_RewardVideoCallResult), std::move(i_CloseWithSuccessCallback), std::move(i_CloseWithFailCallback),
         std::move(i_PlacementID));
    if (i_OnInteractivityChanged) OnInteractivityChanged.Subscribe(std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::bind(ResultCallback i_Result, Action i_Success, Action i_Fail, std::string i_PlacementID) {
    m_RewardVideoCallResult = std::move(i_Result);
    m_CloseWithSuccessCallback = std::move(i_Success);
    m_CloseWithFailCallback = std::move(i_Fail);
    m_PlacementID = std::move(i_PlacementID);
    m_IsShowingAd = false;
    ListenUntilDestroyed(OnClick, &ExtendedButton_RV::clickCallback);
}

void ExtendedButton_RV::SetInteractable(bool i_Value) {
    SetInteractable(i_Value, eReason::RV_Availability);
}

void ExtendedButton_RV::SetInteractable(bool i_Value, eReason i_Reason) {
    // Tracking follows the wish alone, but the button's state also needs a loaded video. With true
    // and no video the button stays off and wakes when one is announced; false ends the tracking,
    // so no later video wakes it.
    trackAvailability(i_Value);
    setInteractivity(i_Value && isVideoLoaded(), i_Reason);
}

void ExtendedButton_RV::ResetState() {
    trackAvailability(false);
    ExtendedButton_FadeAnim::ResetState();
}

void ExtendedButton_RV::trackAvailability(bool i_IsTracking) {
    // Comparing with the old value keeps a repeated call from subscribing twice.
    if (i_IsTracking == std::exchange(m_IsAutoInteractivityEventSetup, i_IsTracking)) return;
    if (i_IsTracking)
        ListenUntilDestroyed(AdsManager::OnRewardVideoAvailabilityChange,
                             &ExtendedButton_RV::onRewardVideoAvailabilityChange);
    else
        StopListening(AdsManager::OnRewardVideoAvailabilityChange, &ExtendedButton_RV::onRewardVideoAvailabilityChange);
}

void ExtendedButton_RV::setInteractivity(bool i_Value, eReason i_Reason) {
    ExtendedButton::SetInteractable(i_Value, i_Reason);
    // Puts the normal look back after a tap or during an ad, so the button can be off without
    // looking so.
    if (!DisableVisualOnClick && (i_Reason == eReason::Manual || m_IsShowingAd)) SetAssetsState(eButtonState::Normal);
}

void ExtendedButton_RV::onRewardVideoAvailabilityChange(bool i_IsAvailable) {
    setInteractivity(i_IsAvailable, eReason::RV_Availability);
}

void ExtendedButton_RV::clickCallback() {
    const eRewardVideoCallResult result =
        AdsManager::Instance().ShowRewardVideo(Bound(*this, &ExtendedButton_RV::successCallback),
                                               Bound(*this, &ExtendedButton_RV::failCallback), m_PlacementID);
    // Success here means that the video was started, not that it was watched to the end.
    m_IsShowingAd = result == eRewardVideoCallResult::Success;
    InvokeSafe(m_RewardVideoCallResult, result);
    // SetInteractable(false) would also stop the tracking, and the button would then miss the next
    // video.
    setInteractivity(false, eReason::Manual);
}

void ExtendedButton_RV::successCallback() {
    m_IsShowingAd = false;
    InvokeSafe(m_CloseWithSuccessCallback);
    // This one does stop the tracking, so the button stays off when another video loads.
    if (DisableButtonAfterAdShown) SetInteractable(false, eReason::Manual);
}

void ExtendedButton_RV::failCallback() {
    m_IsShowingAd = false;
    InvokeSafe(m_CloseWithFailCallback);
    setInteractivity(isVideoLoaded(), eReason::RV_Availability);
    if (!Interactable()) StartRoutine(wakeWhenReloaded());
}

/// The next video may load between two of the facade's polls, which then has no change to announce.
Routine ExtendedButton_RV::wakeWhenReloaded() {
    while (m_IsAutoInteractivityEventSetup && !isVideoLoaded()) co_await NextFrame{};
    // The loop also ends when tracking stops, and then the button must stay off.
    if (m_IsAutoInteractivityEventSetup) setInteractivity(true, eReason::RV_Availability);
}

} // namespace Cellblock
