#include "services/remote/RemoteSettingsManager.h"

#include "framework/core/Managers.h"
#include "services/analytics/AnalyticsManager.h"

namespace Cellblock {

void RemoteSettingsManager::OnAwakeEvent() {
    FirebaseRemoteConfig.Init();
}

void RemoteSettingsManager::OnEnable() {
    Listen(AnalyticsManagerBase::OnFirebaseInitializedEvent, &RemoteSettingsManager::OnFirebaseInitialized);
}

void RemoteSettingsManager::OnFirebaseInitialized() {
    FirebaseRemoteConfig.OnFirebaseInitialized();
    FirebaseRemoteConfig.Fetch([self = Ref(*this)](bool i_IsUpdated) {
        if (self) self->onFirebaseRemotConfigUpdatedCompletion(i_IsUpdated);
    });
    StartTimer(FirebaseRemoteConfigTimeout, [this] { onFirebaseRemotConfigUpdatedCompletionDelayed(); });
}

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated) {
    if (std::exchange(m_IsFirebaseRemoteCalled, true)) return;
    StopAllTimers();
    OnFirebaseRemotConfigUpdated.Raise(i_IsUpdated);
}

FirebaseRemoteConfig& RemoteSettings() {
    return Managers::Instance().RemoteSettings->FirebaseRemoteConfig;
}

} // namespace Cellblock
