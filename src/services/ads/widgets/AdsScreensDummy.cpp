/*
 * Listens to the global ad events and opens the matching placeholder screen, whose buttons make
 * the network's unit simulate the end of the ad. The subscriptions are rebuilt at creation and
 * whenever the dummy-ads switch reports a change. The switch value found at creation is put back
 * at destruction.
 */
#include "services/ads/widgets/AdsScreensDummy.h"

#include "engine/ui/Button.h"
#include "framework/config/GameConfig.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsMediation.h"
#include "services/ads/IMediationNetwork.h"

namespace Cellblock {
namespace {

AdsMediation& switches() {
    return GameConfig::Instance().AdsMediation;
}

IMediationNetwork& network() {
    return *AdsManager::Instance().IMediationNetwork;
}

} // namespace

void AdsScreensDummy::OnCreate() {
    m_OriginalUseDummyAdsOnDeviceValue = switches().UseDummyAdsOnDevice();
    ListenUntilDestroyed(AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent,
                         &AdsScreensDummy::switchChangedCallback);
    switchChangedCallback();
}

void AdsScreensDummy::OnDestroy() {
    // Unsubscribed first, so that restoring the switch cannot call switchChangedCallback() and
    // subscribe again on a dying object.
    AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Unsubscribe(*this);
    switches().SetForceUseDummyAdsOnDevice(m_OriginalUseDummyAdsOnDeviceValue);
}

void AdsScreensDummy::switchChangedCallback() {
    // The old subscriptions go first, since otherwise a second change with dummy ads still on
    // would leave two handlers on each event.
    for (const auto& handler : std::exchange(m_Handlers, {})) handler->Release();
    if (!m_IsAdsScreensDummyEnabledEditor && !switches().UseDummyAdsOnDevice()) return;

    const auto handle = [this](auto& i_Event, auto i_Handler) {
        m_Handlers.push_back(i_Event.Subscribe(*this, i_Handler));
    };
    handle(AdsManager::InterstitialEventsGlobal.OpenEvent, [this] { InterstitialScreen->SetActive(true); });
    handle(AdsManager::RewardVideoEventsGlobal.OpenEvent, [this] { RewardVideoScreen->SetActive(true); });
    if (InterstitialScreenCloseButton)
        handle(InterstitialScreenCloseButton->OnClick, [] { network().Interstitial().SimulateShownSuccessAndClose(); });
    if (RewardVideoScreenCloseButton)
        handle(RewardVideoScreenCloseButton->OnClick, [] { network().RewardVideo().SimulateShownSuccessAndClose(); });
    if (RewardVideoScreenFailButton)
        handle(RewardVideoScreenFailButton->OnClick, [] { network().RewardVideo().SimulateFailedRewardVideoLoad(); });
}

} // namespace Cellblock
