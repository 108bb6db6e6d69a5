/*
 * Rebuilds the callback bundles for each ad request. `ResetCallbacks` first replaces every list
 * with a copy of the global one, which drops the callbacks of the request before, then adds the
 * callbacks of the new request and sets its placement. The three bundles share the helpers below
 * and differ only in their events.
 */
#include "services/ads/AdEvents.h"

namespace Cellblock {
namespace {

// Appending subscribes one listener that holds a copy of the other list and raises it. The copy
// fixes who is told: a listener that joins `i_Other` later is not reached through `io_List`.
template <class... Args>
void inject(Event<Args...>& io_List, const Event<Args...>& i_Other, bool i_Append) {
    if (i_Append)
        io_List.Subscribe([snapshot = i_Other](Args... i_Arguments) { snapshot.Raise(i_Arguments...); });
    else
        io_List = i_Other;
}

// Skips a null callback, so leaving one out of a request puts nothing in the list that could fail
// when raised.
template <class List, class Callback>
void add(List& io_List, Callback i_Callback) {
    if (i_Callback) io_List.Subscribe(std::move(i_Callback));
}

// `None` means "no wish", not "clear". After a request for "Shop", a request with `None` still
// reports "Shop".
void place(std::string& io_PlacementId, const std::string& i_Requested) {
    if (i_Requested != RewardVideoPlacementIDs::None) io_PlacementId = i_Requested;
}

} // namespace

void BannerEvents::InjectCallBacks(const BannerEvents& i_Other, bool i_Append) {
    inject(ShownEvent, i_Other.ShownEvent, i_Append);
    inject(HiddenEvent, i_Other.HiddenEvent, i_Append);
    inject(FailedEvent, i_Other.FailedEvent, i_Append);
    inject(DestroyedEvent, i_Other.DestroyedEvent, i_Append);
}

void BannerEvents::ResetCallbacks(const BannerEvents& i_GlobalEvents, BannerShown i_Shown, BannerHidden i_Hidden,
                                  BannerFailed i_Failed, BannerDestroyed i_Destroyed,
                                  const std::string& i_PlacementId) {
    // Must come before the additions: replacing the lists afterwards would throw the new callbacks
    // away.
    InjectCallBacks(i_GlobalEvents, false);
    add(ShownEvent, std::move(i_Shown));
    add(HiddenEvent, std::move(i_Hidden));
    add(FailedEvent, std::move(i_Failed));
    add(DestroyedEvent, std::move(i_Destroyed));
    place(PlacementId, i_PlacementId);
}

void InterstitialEvents::InjectCallBacks(const InterstitialEvents& i_Other, bool i_Append) {
    inject(ShownEvent, i_Other.ShownEvent, i_Append);
    inject(OpenEvent, i_Other.OpenEvent, i_Append);
    inject(CloseEvent, i_Other.CloseEvent, i_Append);
    inject(ShownFailEvent, i_Other.ShownFailEvent, i_Append);
}

void InterstitialEvents::ResetCallbacks(const InterstitialEvents& i_GlobalEvents, InterstitialShown i_Shown,
                                        InterstitialOpen i_Open, InterstitialClose i_Close,
                                        InterstitialShownFail i_ShownFail, const std::string& i_PlacementId) {
    // Replaces rather than appends; otherwise the callbacks of earlier interstitials would pile up
    // and run again with each new one.
    InjectCallBacks(i_GlobalEvents, false);
    add(ShownEvent, std::move(i_Shown));
    add(OpenEvent, std::move(i_Open));
    add(CloseEvent, std::move(i_Close));
    add(ShownFailEvent, std::move(i_ShownFail));
    place(PlacementId, i_PlacementId);
}

void RewardVideoEvents::InjectCallBacks(const RewardVideoEvents& i_Other, bool i_Append) {
    inject(SuccessEvent, i_Other.SuccessEvent, i_Append);
    inject(OpenEvent, i_Other.OpenEvent, i_Append);
    inject(CloseEvent, i_Other.CloseEvent, i_Append);
    inject(FailEvent, i_Other.FailEvent, i_Append);
}

void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_GlobalEvents, RewardVideoSuccess i_Success,
                                       RewardVideoOpen i_Open, RewardVideoClose i_Close, RewardVideoFail i_Fail,
                                       const std::string& i_PlacementId) {
    // With three global close listeners and one given, the close list ends up with four, however
    // many requests came before.
    InjectCallBacks(i_GlobalEvents, false);
    add(SuccessEvent, std::move(i_Success));
    add(OpenEvent, std::move(i_Open));
    add(CloseEvent, std::move(i_Close));
    add(FailEvent, std::move(i_Fail));
    place(PlacementId, i_PlacementId);
}

} // namespace Cellblock
