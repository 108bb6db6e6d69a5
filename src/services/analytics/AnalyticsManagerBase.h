#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"
#include "sdk/AnalyticsServices.h"
#include "services/analytics/kv.h"

#include <map>
#include <optional>
#include <variant>

namespace Cellblock {

class AnalyticsManager;
class StorageManager;
class IAdNetworkError;

/// Flags.
enum class eAnalyticsServices { GoogleAnalytics = 4, Firebase = 8, GameAnalytics = 16, Facebook = 32, ALL = 60 };

constexpr eAnalyticsServices Without(eAnalyticsServices i_Services, eAnalyticsServices i_Removed) {
    return eAnalyticsServices(int(i_Services) & ~int(i_Removed));
}

/// Turns the game's moments into events for the outside services, which it starts. It also offers the rate-us popup.
class AnalyticsManagerBase : public Singleton<AnalyticsManager>, public Sdk::ConversionListener {
public:
    /// One piece of a design event's name. Those after an absent one are left out too.
    using NamePart = std::optional<std::string>;

    static inline Global<Event<>> OnFirebaseInitializedEvent;

    bool SendGameLaunchEvent = true;
    bool SendGameLaunchEventAppsFlyer = false;
    bool SendAdsBannersEvents = false;
    bool SendAdsEventsAppsFlyer = false;
    eAnalyticsServices AnalyticsServices = eAnalyticsServices::ALL;
    bool IsCurrentLevelZeroBased = true; ///< reported levels are one above the stored ones

    bool IsGoogleAnalyticsEnabled() const { return uses(eAnalyticsServices::GoogleAnalytics); }
    bool IsFirebaseAnalyticsEnabled() const { return uses(eAnalyticsServices::Firebase); }
    bool IsGameAnalyticsEnabled() const { return uses(eAnalyticsServices::GameAnalytics); }
    bool IsFacebookAnalyticsEnabled() const { return uses(eAnalyticsServices::Facebook); }
    // Whether the service's key is set.
    bool IsAppsFlyerEnabled() const;
    bool IsAdjustEnabled() const;
    bool IsAppMetricaEnabled() const;

    /// The level as it is reported; ad pacing and the rate-us popup count by it too.
    int CurrentLevel() const;
    int HighScoreLevel() const;

    // The level flow's hooks.
    virtual void LevelLoaded();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelFailed();
    virtual void LevelContinued();

    /// Sends a design event. The parameters are for a subclass that forwards them to a service which takes any.
    virtual void LogEvent(const NamePart& i_EventCategory, const NamePart& i_EventAction, const NamePart& i_EventLabel,
                          std::int64_t i_Value = 0, const std::vector<kv>& i_FirebaseEventTypes = {});
    virtual void LogGameAnalyticsEvent(const NamePart& i_EventCategory, const NamePart& i_EventAction,
                                       const NamePart& i_EventLabel, float i_Value,
                                       const std::vector<kv>& i_FirebaseEventTypes);
    virtual void LogGAException(const std::string& i_FuctionName, const std::string& i_ExMessage,
                                const std::string& i_StackTrace);
    /// Adds the level to the parameters.
    virtual void LogAppMetricaEvent(const std::string& i_EventName, Sdk::MobileAnalytics::Parameters i_KeyPairs = {});
    /// Dropped until the attribution service has started.
    void LogAppsFlyerEvent(const std::string& i_EventName, const Sdk::Attribution::Parameters& i_Parameters);

    virtual void LogAppLaunchEvent();
    virtual void LogRateUsEvent(const std::string& i_RateUsResult, int i_NumberOfStars);
    virtual void LogRateUsEvent(const std::string& i_RateUsResult);
    virtual void LogOpenUrlEvent();
    void LogLevelProgress(const std::vector<kv>& i_Parameters);
    void LogOpenFromNotification(const std::string& i_Name);

    /// For an integration to call once its service is up; it releases the launch event and the settings fetch.
    void OnFirebaseInitialized() { OnFirebaseInitializedEvent.Raise(); }
    std::string GetFacebookAppIds() const;
    /// The root object's storage, or null.
    StorageManager* StorageData() const;
    /// "GameLaunch: 3 HighScoreLevel: ..." for the launch event, whose action it is.
    std::string m_GameLaunchDetails() const;
    /// "CurrentLevel: 4 SessionAttempts: 1 TotalAttempts: 9".
    std::string m_SessionDetails() const;

    // Hooks for a service that takes screens, critical events or user properties; none of the game's does.
    void InitFirebase() {}
    void LogScreen(const std::string& /*i_ScreenName*/) {}
    void LogEventCritical(const std::string& /*i_EventName*/) {}
    void SetProperty(const std::string& /*i_Name*/, const std::string& /*i_Value*/) {}

    void onConversionDataSuccess(const std::string& i_Data) override;
    void onConversionDataFail(const std::string& i_Error) override;
    void onAppOpenAttribution(const std::string& i_Data) override;
    void onAppOpenAttributionFailure(const std::string& i_Error) override;

    int ExecutionOrder() const override { return eExecutionOrder::AnalyticsManager; }

protected:
    void OnAwakeEvent() override { InitAnalyticServices(); }
    void OnStart() override;
    void OnPause() override;
    void OnResume() override;

    virtual void InitAppsFlyer();
    virtual void InitAnalyticServices();
    virtual void OnFirebaseRemotConfigUpdated(bool i_UpdateResult);
    virtual void OnGameAnalyticsInitialized() {}
    virtual void OnFacebookAnalyticsInitialized() {}

    // The ad hooks, in AnalyticsAdEvents.cpp.
    virtual void LogBannerShownSuccess(const std::string& i_PlacementName);
    virtual void LogBannerShownFailed(const std::string& i_PlacementName, const IAdNetworkError& i_Error);
    virtual void LogInterstitialShownSuccess(const std::string& i_PlacementName);
    virtual void LogInterstitialShownFailed(const std::string& i_PlacementName, const IAdNetworkError& i_Error);
    virtual void LogRewardVideoShownSuccess(const std::string& i_PlacementName);
    virtual void LogRewardVideoShownFailed(const std::string& i_PlacementName, const IAdNetworkError& i_Error);

private:
    struct AdKind;

    bool uses(eAnalyticsServices i_Service) const { return (int(AnalyticsServices) & int(i_Service)) != 0; }
    bool canSendDesignEvents() const { return IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized; }
    void FacebookInit(Action i_OnInitialized);
    void OnAppLaunch();
    void logAppLaunchEventDelayed();
    std::string levelText() const;
    void logLevelEvent(const std::string& i_Category, const std::vector<kv>& i_Extra);
    void listenToAds();
    /// A failure if there is an error.
    void logAd(const AdKind& i_Kind, const std::string& i_Placement, const IAdNetworkError* i_Error);

    /// A parameter list as a dictionary: the first value of each key, and no entry without a value.
    static std::map<std::string, std::variant<std::string, std::int64_t, double>>
    setFbParametersList(const std::vector<kv>& i_Parameters);
    /// Empties the parameters of the next mobile-analytics event.
    void InitAppMetricaParamsDic() { m_AppMetricaParams.clear(); }

    Sdk::MobileAnalytics::Parameters m_AppMetricaParams;
    bool m_IsGameAnalyticsInitialized = false;
    bool m_IsFirebaseInitialized = false; ///< nothing sets it: a service's integration would
    bool m_IsFacebookAnalyticsInitialized = false;
    bool m_IsAppsFlyerInitialized = false;
};

} // namespace Cellblock
