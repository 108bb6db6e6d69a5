/*
 * Carries a network's reports to the unit's event bundle. Banner reports call the bundle at once
 * on the caller's thread and skip a missing one. Full-screen reports are queued on
 * MainThreadDispatcher, so they need that object to exist, and a bundle set by a show call or by
 * prepareSimulation. Interstitial reports and a failed reward video hold on to the bundle of the
 * moment they are queued, while the other reward reports read the unit's bundle when they run.
 */
#include "services/ads/networks/AdUnits.h"

#include "framework/util/Utils.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MainThreadDispatcher.h"

namespace Cellblock {
namespace {

constexpr float k_LateRewardWait = 0.05f; ///< seconds of real time

template <class Bundle>
void ensureBundle(std::shared_ptr<Bundle>& io_Bundle, const Bundle& i_Global) {
    // A bundle from an earlier show call is kept, so a simulated report reaches the listeners of
    // that call.
    if (io_Bundle) return;
    io_Bundle = std::make_shared<Bundle>();
    io_Bundle->InjectCallBacks(i_Global, true);
}

} // namespace

void BannerUnit::prepareSimulation() {
    ensureBundle(m_BannerEventsDummy, AdsManager::BannerEventsGlobal.Value());
}

void BannerUnit::reportShown() const {
    if (m_BannerEventsDummy) m_BannerEventsDummy->OnShown();
}

void BannerUnit::reportHidden() const {
    if (m_BannerEventsDummy) m_BannerEventsDummy->OnHidden();
}

void BannerUnit::reportDestroyed() const {
    if (m_BannerEventsDummy) m_BannerEventsDummy->OnDestroyed();
    reportHidden();
}

void BannerUnit::reportFailed(const IAdNetworkError& i_Error) const {
    if (m_BannerEventsDummy) m_BannerEventsDummy->OnFailed(i_Error);
}

void InterstitialUnit::prepareSimulation() {
    ensureBundle(m_InterstitialEventsDummy, AdsManager::InterstitialEventsGlobal.Value());
}

void InterstitialUnit::reportDisplayed() {
    MainThreadDispatcher::Instance().Enqueue([events = m_InterstitialEventsDummy] {
        events->OnShownSuccess();
        Utils::MuteAllAudioSources();
    });
}

void InterstitialUnit::reportHidden() {
    MainThreadDispatcher::Instance().Enqueue([events = m_InterstitialEventsDummy] {
        events->OnClosed();
        Utils::UnMuteAllAudioSources();
    });
}

void RewardVideoUnit::prepareSimulation() {
    ensureBundle(m_RewardVideoEventsDummy, AdsManager::RewardVideoEventsGlobal.Value());
}

void RewardVideoUnit::reportDisplayed() {
    MainThreadDispatcher::Instance().Enqueue([self = Ref(*this)] {
        self->m_IsRVSuccess = false; // a reward that missed its own ad's close must not pay for this one
        Utils::MuteAllAudioSources();
        self->m_RewardVideoEventsDummy->OnOpened();
    });
}

void RewardVideoUnit::reportReward() {
    MainThreadDispatcher::Instance().Enqueue([self = Ref(*this)] {
        self->m_IsRVSuccess = true;
        self->m_RewardVideoEventsDummy->OnSuccess();
    });
}

void RewardVideoUnit::reportHidden() {
    const auto close = [self = Ref(*this)] {
        // The flag is read and cleared in one step, so one reward counts for one close only.
        self->m_RewardVideoEventsDummy->OnClosed(std::exchange(self->m_IsRVSuccess, false));
        Utils::UnMuteAllAudioSources();
    };
    // A reward that arrives after the hidden report still counts if it runs within the wait: at
    // 0.02 s it sets the flag, and at 0.05 s OnClosed receives true.
    MainThreadDispatcher::Instance().Enqueue(close, k_LateRewardWait);
}

void RewardVideoUnit::reportFailedToDisplay(IAdNetworkError i_Error) {
    MainThreadDispatcher::Instance().Enqueue([events = m_RewardVideoEventsDummy, i_Error] {
        events->OnFailed(i_Error);
        Utils::UnMuteAllAudioSources();
    });
}

} // namespace Cellblock
