/*
 * Ties a placement to the lists of listeners for a banner, an interstitial or a rewarded video, so
 * that whoever displays the ad can report through the `On...` methods without knowing who listens.
 * `AdsManagerBase` keeps one bundle of each kind, resets it for a request and hands it to the
 * mediation network. Global listeners are copied in at that reset, so one that subscribes
 * afterwards is reached from the next request on.
 */
#pragma once

#include "framework/Game.h"
#include "services/ads/IAdNetworkError.h"
#include "services/ads/RewardVideoPlacementIDs.h"

namespace Cellblock {

// The callback bundles through which an ad unit reports. Every callback is told the bundle's placement, by value:
// a listener may start the next ad, which rebuilds the bundle while it is being raised.
//
// `InjectCallBacks` adds the other bundle's present listeners to this one's, or replaces them; the placement stays.
// `ResetCallbacks` leaves exactly the global listeners and the given ones, any of which may be null.

using AdCallback = std::function<void(const std::string& i_PlacementId)>;
using AdErrorCallback = std::function<void(const std::string& i_PlacementId, const IAdNetworkError&)>;

struct BannerEvents {
    using BannerDestroyed = AdCallback;
    using BannerShown = AdCallback;
    using BannerHidden = AdCallback;
    using BannerFailed = AdErrorCallback;

    // Set by `ResetCallbacks`, and only when the request names a placement; otherwise the bundle
    // keeps the name it had.
    std::string PlacementId = RewardVideoPlacementIDs::None;
    Event<std::string> DestroyedEvent, ShownEvent, HiddenEvent;
    // Unlike the placement, the error is passed by reference: a listener that needs it after the
    // call must copy what it wants to keep.
    Event<std::string, const IAdNetworkError&> FailedEvent;

    void OnDestroyed() const { DestroyedEvent.Raise(PlacementId); }
    void OnShown() const { ShownEvent.Raise(PlacementId); }
    void OnHidden() const { HiddenEvent.Raise(PlacementId); }
    void OnFailed(const IAdNetworkError& i_AdNetworkError) const { FailedEvent.Raise(PlacementId, i_AdNetworkError); }

    void InjectCallBacks(const BannerEvents& i_Other, bool i_Append);
    // The shown, hidden and destroyed callbacks have the same type, so the compiler accepts them
    // in the wrong order. The order here also differs from that of `AdsManagerBase::ShowBanner`,
    // where the placement comes second.
    void ResetCallbacks(const BannerEvents& i_GlobalEvents, BannerShown i_Shown, BannerHidden i_Hidden,
                        BannerFailed i_Failed, BannerDestroyed i_Destroyed, const std::string& i_PlacementId);
};

struct InterstitialEvents {
    using InterstitialOpen = AdCallback;
    using InterstitialClose = AdCallback;
    using InterstitialShown = AdCallback;
    using InterstitialShownFail = AdErrorCallback;

    std::string PlacementId = RewardVideoPlacementIDs::None;
    // Opening, showing and closing are separate reports. `AdsManagerBase` counts an interstitial
    // and restarts the cool-down on `ShownEvent` alone, so a network that reports only the other
    // two leaves both untouched.
    Event<std::string> OpenEvent, CloseEvent, ShownEvent;
    Event<std::string, const IAdNetworkError&> ShownFailEvent;

    void OnOpened() const { OpenEvent.Raise(PlacementId); }
    void OnClosed() const { CloseEvent.Raise(PlacementId); }
    void OnShownSuccess() const { ShownEvent.Raise(PlacementId); }
    void OnShownFailed(const IAdNetworkError& i_AdNetworkError) const {
        ShownFailEvent.Raise(PlacementId, i_AdNetworkError);
    }

    void InjectCallBacks(const InterstitialEvents& i_Other, bool i_Append);
    void ResetCallbacks(const InterstitialEvents& i_GlobalEvents, InterstitialShown i_Shown, InterstitialOpen i_Open,
                        InterstitialClose i_Close, InterstitialShownFail i_ShownFail, const std::string& i_PlacementId);
};

struct RewardVideoEvents {
    using RewardVideoSuccess = AdCallback;
    using RewardVideoOpen = AdCallback;
    using RewardVideoClose = std::function<void(const std::string& i_PlacementId, bool i_IsRVSuccess)>;
    using RewardVideoFail = AdErrorCallback;

    std::string PlacementId = RewardVideoPlacementIDs::None;
    Event<std::string> SuccessEvent, OpenEvent;
    // The flag tells whether the video earned its reward, so a listener can settle everything at
    // the close without also following `SuccessEvent`. The callback form of
    // `AdsManagerBase::ShowRewardVideo` relies on this.
    Event<std::string, bool> CloseEvent;
    Event<std::string, const IAdNetworkError&> FailEvent;

    void OnSuccess() const { SuccessEvent.Raise(PlacementId); }
    void OnOpened() const { OpenEvent.Raise(PlacementId); }
    void OnClosed(bool i_IsRVSuccess) const { CloseEvent.Raise(PlacementId, i_IsRVSuccess); }
    void OnFailed(const IAdNetworkError& i_AdNetworkError) const { FailEvent.Raise(PlacementId, i_AdNetworkError); }

    void InjectCallBacks(const RewardVideoEvents& i_Other, bool i_Append);
    // Success and open callbacks can be swapped unnoticed, as they share a type; close and fail
    // cannot, as each takes a different second argument.
    void ResetCallbacks(const RewardVideoEvents& i_GlobalEvents, RewardVideoSuccess i_Success, RewardVideoOpen i_Open,
                        RewardVideoClose i_Close, RewardVideoFail i_Fail, const std::string& i_PlacementId);
};

} // namespace Cellblock
