#pragma once

#include "framework/core/Singleton.h"

namespace Cellblock {

class AdsManager;
class AnalyticsManager;
class GameConfig;
class GameManager;
class HapticManager;
class InteractionManager;
class Managers;
class RemoteSettingsManager;
class SplashScreenManager;
class StorageManager;

/// The root object's references to the services, through which they reach one another.
class ManagersBase : public Singleton<Managers> {
public:
    bool IsHapticEnabled = false; ///< the build's master switch
    Ref<SplashScreenManager> SplashScreen;
    Ref<AdsManager> Ads;
    Ref<AnalyticsManager> Analytics;
    Ref<RemoteSettingsManager> RemoteSettings;
    Ref<StorageManager> Storage;
    Ref<Cellblock::GameManager> GameManager;
    Ref<Cellblock::HapticManager> HapticManager;
    Ref<Cellblock::InteractionManager> InteractionManager;
    /// Configuration that a template keeps referenced; nothing reads it while the game runs.
    std::vector<const GameConfig*> DummyReferences;

    /// Fills every missing reference with the first such component among the object's children.
    void Reset();
};

class Managers final : public ManagersBase {};

} // namespace Cellblock
