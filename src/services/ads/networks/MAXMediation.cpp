/*
 * Starts the ad service and turns its answer into the game's ready signal. Init adds the
 * listeners, sets the key and asks for the start; the answer arrives in initializedCallback, which
 * opens the consent screen where it applies and then lets becomeReady initialise the units.
 */
#include "services/ads/networks/MAXMediation.h"

#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "sdk/Services.h"
#include "services/settings/GameSettings.h"

namespace Cellblock {

void MAXMediation::Init(Action i_InitializedCallback) {
    if (i_InitializedCallback) OnInitializedCallback.Subscribe(std::move(i_InitializedCallback));
    Sdk::AdMediation& service = Sdk::Ads();
    // The listeners are added before Initialize, so an answer that comes at once is not missed.
    ListenUntilDestroyed(service.OnInitialized, &MAXMediation::initializedCallback);
    ListenUntilDestroyed(service.Reports(Sdk::eAdFormat::Interstitial).OnLoaded,
                         [this] { OnInterstitialAdReadyEvent.Raise(); });
    service.SetKey(GameSettings::Instance().AdsMediation.MAXSDKKey);
    service.Initialize();
}

void MAXMediation::initializedCallback(Sdk::eConsentState i_ConsentState) {
    Sdk::Ads().SetHasUserConsent(true);
    // All three conditions must hold; a consent state other than DoesNotApply counts as one that
    // needs the screen.
    if (GameConfig::Instance().Menus.GDPR.IsGDPRRequired && !StorageManager::Instance().IsGDPRConsentGiven() &&
        i_ConsentState != Sdk::eConsentState::DoesNotApply)
        MenuManager::Instance().OpenMenuScreen("Screen_GDPR");
    becomeReady();
}

void MAXMediation::SetRefs() {
    findUnit(MAXBanner);
    findUnit(MAXInterstitial);
    findUnit(MAXRewardVideo);
}

void MAXMediation::ShowMediationDebugger() {
    Sdk::Ads().ShowDebugger();
}

} // namespace Cellblock
