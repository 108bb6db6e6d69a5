#pragma once

#include "framework/core/Singleton.h"
#include "services/remote/FirebaseRemoteConfig.h"

namespace Cellblock {

/// Owns the remote settings, and announces once that remote values have arrived or that waiting for them is over.
class RemoteSettingsManager final : public Singleton<RemoteSettingsManager> {
public:
    /// Whether the values were updated.
    static inline Global<Event<bool>> OnFirebaseRemotConfigUpdated;

    float FirebaseRemoteConfigTimeout = 3; ///< seconds
    bool IgnoreRemoteConfigInEditor = false; ///< skips the fetch in an authoring editor only: the game always fetches
    Cellblock::FirebaseRemoteConfig FirebaseRemoteConfig;

    void SetProductionMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 6; }
    void SetTestMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 0; }
    /// Deletes every stored key, the player's progress included.
    void ClearPlayerPrefs() { Preferences::DeleteAll(); }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;

private:
    void OnFirebaseInitialized();
    void onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated);
    /// The fetch's time is up: done, without an update.
    void onFirebaseRemotConfigUpdatedCompletionDelayed() { onFirebaseRemotConfigUpdatedCompletion(false); }

    bool m_IsFirebaseRemoteCalled = false;
};

/// The table of the root object's remote settings.
FirebaseRemoteConfig& RemoteSettings();

} // namespace Cellblock
