/*
 * Starts the analytics services and translates the game's moments into their events. Services are
 * set up on awake; on start the hub subscribes to ads, starts attribution through a timer and
 * arranges the launch event, which waits for Firebase when that service is enabled. Most events
 * pass through LogEvent, which drops them until the design service is initialized and then builds
 * one colon-separated name. Level hooks add progression and mobile-analytics events beside that
 * path. Counts, scores and levels are read from storage at the moment of each event, so the hooks
 * report whatever it holds then.
 */
#include "services/analytics/AnalyticsManagerBase.h"

#include "framework/core/GameManager.h"
#include "framework/core/Managers.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/ExtensionMethods.h"
#include "sdk/Platform.h"
#include "sdk/Services.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/engagement/InteractionManager.h"
#include "services/engagement/RateUsPopUp.h"
#include "services/remote/RemoteSettingsManager.h"
#include "services/settings/GameSettings.h"

#include <fmt/format.h>

namespace Cellblock {
namespace {

constexpr float k_LaunchEventDelay = 2; ///< seconds
constexpr int k_MaxErrorCount = 100;
// LogEvent recognises the launch event by this text and gives it a name of its own, so both places
// must use the same constant.
constexpr const char* k_LaunchCategory = "LogAppLaunchEvent";

StorageManager& storage() {
    return StorageManager::Instance();
}

const GeneralEditor& general() {
    return GameSettings::Instance().General;
}

void offerRateUs(int i_Level, ePopupMode i_Mode) {
    Managers::Instance().InteractionManager->RateUsPopup->TryShowRateUsOnSpecificLevel(i_Level, i_Mode);
}

} // namespace

// Each block is guarded by its service's flag, so a repeated call does not set up the design
// service twice.
void AnalyticsManagerBase::InitAnalyticServices() {
    if (IsFacebookAnalyticsEnabled() && !m_IsFacebookAnalyticsInitialized)
        FacebookInit([this] { OnFacebookAnalyticsInitialized(); });

    // The exchange marks the service as initialized before the block runs, so the hook at its end
    // can already send design events. The permitted dimension values are handed over before
    // Initialize.
    if (IsGameAnalyticsEnabled() && !std::exchange(m_IsGameAnalyticsInitialized, true)) {
        const AnalyticsEditor& settings = GameSettings::Instance().Analytics;
        Sdk::Design().SetDimensionValues(1, settings.GameAnalyticsCustomDimensions01);
        Sdk::Design().SetDimensionValues(2, settings.GameAnalyticsCustomDimensions02);
        Sdk::Design().SetDimensionValues(3, settings.GameAnalyticsCustomDimensions03);
        Sdk::Design().Initialize();
        Sdk::Design().SetMaxErrorCount(k_MaxErrorCount);
        OnGameAnalyticsInitialized();
    }

    // Nothing is started here. The launch event is held back until OnFirebaseInitializedEvent is
    // raised, and the configuration version is reported when the remote settings announce an
    // update.
    if (IsFirebaseAnalyticsEnabled() && !m_IsFirebaseInitialized) {
        ListenUntilDestroyed(OnFirebaseInitializedEvent, &AnalyticsManagerBase::logAppLaunchEventDelayed);
        ListenUntilDestroyed(RemoteSettingsManager::OnFirebaseRemotConfigUpdated,
                             &AnalyticsManagerBase::OnFirebaseRemotConfigUpdated);
    }
}

void AnalyticsManagerBase::FacebookInit(Action i_OnInitialized) {
    if (Sdk::SocialNetwork().IsInitialized()) return Sdk::SocialNetwork().ActivateApp();
    // The answer may come after the hub is gone, so the closure holds a Ref and checks it before
    // touching any member.
    Sdk::SocialNetwork().Initialize([self = Ref(*this), i_OnInitialized] {
        if (!self) return;
        self->m_IsFacebookAnalyticsInitialized = true;
        Sdk::SocialNetwork().ActivateApp();
        InvokeSafe(i_OnInitialized);
    });
}

void AnalyticsManagerBase::OnStart() {
    listenToAds();
    OnAppLaunch();
}

void AnalyticsManagerBase::OnAppLaunch() {
    StartTimer(0, [this] { InitAppsFlyer(); });
    // With Firebase enabled, the listener added in InitAnalyticServices schedules the launch event
    // instead. Doing it here as well would report the launch twice.
    if (!IsFirebaseAnalyticsEnabled()) logAppLaunchEventDelayed();
}

void AnalyticsManagerBase::InitAppsFlyer() {
    const std::string& appId = Sdk::k_Platform == Sdk::ePlatform::IOS ? general().AppStoreId : general().GooglePlayId;
    Sdk::Installs().SetDebugMode(false);
    // Passing the hub as the listener is what routes conversion and attribution answers to the
    // four callbacks at the end of the class.
    Sdk::Installs().Initialize(general().AppsFlyerId, appId, *this);
    Sdk::Installs().Start();
    // Set last, because LogAppsFlyerEvent uses it as its gate and must not send before Start.
    m_IsAppsFlyerInitialized = true;
}

void AnalyticsManagerBase::logAppLaunchEventDelayed() {
    StartTimer(k_LaunchEventDelay, [this] { LogAppLaunchEvent(); });
}

void AnalyticsManagerBase::LogAppLaunchEvent() {
    if (!SendGameLaunchEvent) return;
    const int launches = storage().GameLaunchCount();
    // The action and label given here do not reach the design service: LogEvent replaces them for
    // this category. They and the parameters serve an override of LogEvent.
    LogEvent(k_LaunchCategory, m_GameLaunchDetails(), "None", 0,
             {kv("GameLaunchCount", launches), kv("HighScoreLevel", HighScoreLevel()),
              kv("TotalAttempts", storage().TotalAttempts()), kv("TotalVideosWatched", storage().TotalVideosWatched()),
              kv("FacebookAppIds", GetFacebookAppIds())});
    // Needs both launch flags, since a cleared SendGameLaunchEvent has already returned above.
    if (SendGameLaunchEventAppsFlyer) LogAppsFlyerEvent("app_launch", {{"GameLaunchCount", std::to_string(launches)}});
}

// The update result is ignored, so the version in force is reported either way. A version "7"
// becomes "ConfigVersion_7", used both as the value of dimension 1 and as the event's name.
void AnalyticsManagerBase::OnFirebaseRemotConfigUpdated(bool) {
    if (!canSendDesignEvents()) return;
    const std::string version = "ConfigVersion_" + RemoteSettings().ConfigVersion.Value();
    Sdk::Design().SetDimension(1, version);
    Sdk::Design().SendDesignEvent(version);
}

void AnalyticsManagerBase::OnPause() {
    LogEvent("OnApplicationPause", "True", "None");
}

// Pause and resume share one category and differ in the action, giving
// "OnApplicationPause:True:None" and "OnApplicationPause:False:None".
void AnalyticsManagerBase::OnResume() {
    LogEvent("OnApplicationPause", "False", "None");
    if (Sdk::SocialNetwork().IsInitialized()) Sdk::SocialNetwork().ActivateApp();
}

bool AnalyticsManagerBase::IsAppsFlyerEnabled() const {
    return !general().AppsFlyerId.empty();
}

bool AnalyticsManagerBase::IsAdjustEnabled() const {
    return !general().AdjustId.empty();
}

bool AnalyticsManagerBase::IsAppMetricaEnabled() const {
    return !general().AppMetricaId.empty();
}

// With zero-based storage, a stored 3 is reported as 4. Everything sent outside should take the
// level from here or from levelText, or the services would disagree by one.
int AnalyticsManagerBase::CurrentLevel() const {
    return storage().CurrentLevel() + (IsCurrentLevelZeroBased ? 1 : 0);
}

int AnalyticsManagerBase::HighScoreLevel() const {
    return storage().HighScoreLevel() + (IsCurrentLevelZeroBased ? 1 : 0);
}

std::string AnalyticsManagerBase::levelText() const {
    // Pads to two digits, so 4 becomes "04" and 12 stays "12", which keeps names in numeric order
    // up to level 99. Level 100 simply takes three digits.
    return fmt::format("{:02}", CurrentLevel());
}

std::string AnalyticsManagerBase::GetFacebookAppIds() const {
    std::vector<std::string> ids = Sdk::SocialNetwork().AppIds();
    // The guard matters: resizing a shorter list would add empty ids, and the join would then end
    // in stray spaces.
    if (ids.size() > 2) ids.resize(2);
    return fmt::format("{}", fmt::join(ids, " "));
}

StorageManager* AnalyticsManagerBase::StorageData() const {
    return Managers::Instance().Storage;
}

std::string AnalyticsManagerBase::m_GameLaunchDetails() const {
    const std::vector<std::string> ids = Sdk::SocialNetwork().AppIds();
    // A missing id becomes an empty text, so the format string gets both arguments even when fewer
    // than two apps are configured.
    const auto id = [&](std::size_t i_Index) { return i_Index < ids.size() ? ids[i_Index] : std::string(); };
    return fmt::format(
        "GameLaunch: {} HighScoreLevel: {} TotalAttempts: {} TotalVideosWatched: {} FbIds: {} {} Name: {} "
        "Config: {}",
        storage().GameLaunchCount(), HighScoreLevel(), storage().TotalAttempts(), storage().TotalVideosWatched(), id(0),
        id(1), general().GameName, RemoteSettings().ConfigVersion.Value());
}

std::string AnalyticsManagerBase::m_SessionDetails() const {
    return fmt::format("CurrentLevel: {} SessionAttempts: {} TotalAttempts: {}", CurrentLevel(),
                       storage().GameOverSessionAttempts(), storage().TotalAttempts());
}

std::map<std::string, std::variant<std::string, std::int64_t, double>>
AnalyticsManagerBase::setFbParametersList(const std::vector<kv>& i_Parameters) {
    std::map<std::string, std::variant<std::string, std::int64_t, double>> parameters;
    for (const kv& parameter : i_Parameters) {
        // The flags decide, not the values, because a kv without a value also holds an empty text
        // and zeros. Such a kv matches no branch and is left out.
        if (parameter.IsString)
            parameters.try_emplace(parameter.key, parameter.valueString);
        else if (parameter.IsLong)
            parameters.try_emplace(parameter.key, parameter.valueLong);
        else if (parameter.IsDouble)
            parameters.try_emplace(parameter.key, parameter.valueDouble);
    }
    return parameters;
}

// Loading sends no event; it only gives the rate-us popup its chance, with the reported level.
void AnalyticsManagerBase::LevelLoaded() {
    offerRateUs(CurrentLevel(), ePopupMode::LevelLoad);
}

void AnalyticsManagerBase::LevelStarted() {
    logLevelEvent("LevelStarted", {kv("CurrentLevelAttempts", storage().CurrentLevelAttempts())});
    Sdk::Design().SendProgressionEvent(Sdk::eProgression::Start, levelText());
    LogAppMetricaEvent("level_start");
}

// The popup is offered last, after the win has been sent to the services.
void AnalyticsManagerBase::LevelCompleted() {
    logLevelEvent("LevelCompleted", {kv("CurrentLevelAttempts", storage().CurrentLevelAttempts())});
    Sdk::Design().SendProgressionEvent(Sdk::eProgression::Complete, levelText());
    LogAppMetricaEvent("level_finish", {{"result", "win"}});
    offerRateUs(CurrentLevel(), ePopupMode::LevelComplete);
}

void AnalyticsManagerBase::LevelFailed() {
    logLevelEvent("LevelFailed", {kv("GameOverSessionAttempts", storage().GameOverSessionAttempts()),
                                  kv("TotalAttempts", storage().TotalAttempts()),
                                  kv("CurrentLevelAttempts", storage().CurrentLevelAttempts())});
    Sdk::Design().SendProgressionEvent(Sdk::eProgression::Fail, levelText());
    // Shares its event name with a win; only "result" tells the two apart.
    LogAppMetricaEvent("level_finish", {{"result", "lose"}});
}

void AnalyticsManagerBase::LevelContinued() {
    logLevelEvent("LevelContinued", {kv("MaxContinueAmount", RemoteSettings().MaxContinueAmount.Value()),
                                     kv("CurrContinueAmount", GameManager::Instance().CurrContinueAmount)});
}

// Puts the four values common to level events ahead of the caller's own. For level 4 the design
// event of a start is named "LevelStarted:LevelId:04".
void AnalyticsManagerBase::logLevelEvent(const std::string& i_Category, const std::vector<kv>& i_Extra) {
    std::vector<kv> parameters = {kv("CurrentScore", storage().CurrentScore()), kv("HighScore", storage().HighScore()),
                                  kv("CurrentLevel", CurrentLevel()), kv("HighScoreLevel", HighScoreLevel())};
    parameters.insert(parameters.end(), i_Extra.begin(), i_Extra.end());
    LogEvent(i_Category, "LevelId", levelText(), 0, parameters);
}

void AnalyticsManagerBase::LogEvent(const NamePart& i_EventCategory, const NamePart& i_EventAction,
                                    const NamePart& i_EventLabel, std::int64_t i_Value,
                                    const std::vector<kv>& i_FirebaseEventTypes) {
    if (!canSendDesignEvents()) return;
    // On the third launch with 9 attempts in all, this sends "LogAppLaunchEvent:GameLaunchCount:3"
    // with the value 9. An absent category compares unequal and takes the other branch.
    if (i_EventCategory == k_LaunchCategory)
        LogGameAnalyticsEvent(k_LaunchCategory, "GameLaunchCount", std::to_string(storage().GameLaunchCount()),
                              float(storage().TotalAttempts()), {});
    else
        LogGameAnalyticsEvent(i_EventCategory, i_EventAction, i_EventLabel, float(i_Value), i_FirebaseEventTypes);
}

void AnalyticsManagerBase::LogGameAnalyticsEvent(const NamePart& i_EventCategory, const NamePart& i_EventAction,
                                                 const NamePart& i_EventLabel, float i_Value, const std::vector<kv>&) {
    // Checked again because this method is public and can be called without going through
    // LogEvent.
    if (!canSendDesignEvents()) return;
    std::string name = i_EventCategory.value_or("");
    if (i_EventAction) name += ":" + *i_EventAction;
    // The label depends on the action too: without one it would slide into the action's place in
    // the name.
    if (i_EventAction && i_EventLabel) name += ":" + *i_EventLabel;
    Sdk::Design().SendDesignEvent(name, i_Value);
}

void AnalyticsManagerBase::LogGAException(const std::string& i_FuctionName, const std::string& i_ExMessage,
                                          const std::string& i_StackTrace) {
    if (!IsGameAnalyticsEnabled()) return;
    // Raises the limit by 5 before each report, so from the 100 set at startup the first exception
    // moves it to 105 and reporting exceptions does not use up the allowance.
    Sdk::Design().SetMaxErrorCount(Sdk::Design().MaxErrorCount() + 5);
    Sdk::Design().SendException(i_FuctionName + " Error: " + i_ExMessage, i_StackTrace);
}

void AnalyticsManagerBase::LogAppMetricaEvent(const std::string& i_EventName,
                                              Sdk::MobileAnalytics::Parameters i_KeyPairs) {
    InitAppMetricaParamsDic();
    // The level goes in first and try_emplace never overwrites, so a "level" passed by the caller
    // is ignored. The member map is emptied beforehand, or parameters of the previous event would
    // leak into this one.
    m_AppMetricaParams["level"] = CurrentLevel();
    for (auto& [key, value] : i_KeyPairs) m_AppMetricaParams.try_emplace(key, std::move(value));
    Sdk::Mobile().ReportEvent(i_EventName, m_AppMetricaParams);
    Sdk::Mobile().Flush();
}

void AnalyticsManagerBase::LogAppsFlyerEvent(const std::string& i_EventName,
                                             const Sdk::Attribution::Parameters& i_Parameters) {
    if (m_IsAppsFlyerInitialized) Sdk::Installs().SendEvent(i_EventName, i_Parameters);
}

// The two overloads send the same design event, but "rate_result" carries the number of stars here
// and the result text in the other.
void AnalyticsManagerBase::LogRateUsEvent(const std::string& i_RateUsResult, int i_NumberOfStars) {
    LogEvent("RateUs", i_RateUsResult, "None");
    LogAppMetricaEvent("rate_us", {{"rate_result", i_NumberOfStars}});
}

void AnalyticsManagerBase::LogRateUsEvent(const std::string& i_RateUsResult) {
    LogEvent("RateUs", i_RateUsResult, "None");
    LogAppMetricaEvent("rate_us", {{"rate_result", i_RateUsResult}});
}

void AnalyticsManagerBase::LogOpenUrlEvent() {
    LogEvent("OpenUrlAppPage", "None", "None");
}

void AnalyticsManagerBase::LogLevelProgress(const std::vector<kv>& i_Parameters) {
    // The parameters do not show in the design event, whose name holds only the level; an override
    // of LogEvent can use them.
    LogEvent("LogLevelProgress", "LevelId", levelText(), 0, i_Parameters);
}

void AnalyticsManagerBase::LogOpenFromNotification(const std::string& i_Name) {
    LogEvent("LogOpenFromNotification", i_Name, "None");
}

// The conversion and attribution callbacks only write the received text to the attribution
// service's log; no game state depends on them.
void AnalyticsManagerBase::onConversionDataSuccess(const std::string& i_Data) {
    Sdk::Installs().Log(i_Data);
}

void AnalyticsManagerBase::onConversionDataFail(const std::string& i_Error) {
    Sdk::Installs().Log(i_Error);
}

void AnalyticsManagerBase::onAppOpenAttribution(const std::string& i_Data) {
    Sdk::Installs().Log(i_Data);
}

void AnalyticsManagerBase::onAppOpenAttributionFailure(const std::string& i_Error) {
    Sdk::Installs().Log(i_Error);
}

} // namespace Cellblock
