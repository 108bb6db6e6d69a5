#pragma once

#include "engine/platform/Preferences.h"
#include "framework/Game.h"
#include "framework/storage/StoredFlag.h"

#include <map>
#include <variant>

namespace Cellblock {

using FirebaseRemoteConfigUpdatedEvent = std::function<void(bool i_IsUpdated)>;

/// The table of settings that a remote service may override. Each lives in the preferences under its own name, and
/// reads its default until it is written.
class FirebaseRemoteConfigBase {
public:
    /// One setting. Nothing is cached: every access goes to the preferences.
    template <class T>
    class FirebaseGenericValueType final {
    public:
        std::string Key;
        T m_DefaultValue;

        T Value() const {
            if constexpr (std::is_same_v<T, bool>)
                return GetStoredFlag(Key, m_DefaultValue);
            else if constexpr (std::is_same_v<T, int>)
                return Preferences::GetInt(Key, m_DefaultValue);
            else if constexpr (std::is_same_v<T, float>)
                return Preferences::GetFloat(Key, m_DefaultValue);
            else
                return Preferences::GetString(Key, m_DefaultValue);
        }
        void SetValue(const T& i_Value) {
            if constexpr (std::is_same_v<T, bool>)
                SetStoredFlag(Key, i_Value);
            else if constexpr (std::is_same_v<T, int>)
                Preferences::SetInt(Key, i_Value);
            else if constexpr (std::is_same_v<T, float>)
                Preferences::SetFloat(Key, i_Value);
            else
                Preferences::SetString(Key, i_Value);
        }
        /// Replaces the default, and with `i_UpdateValue` stores it too.
        void SetToDefaultValue(const T& i_DefaultValue, bool i_UpdateValue) {
            m_DefaultValue = i_DefaultValue;
            if (i_UpdateValue) SetValue(i_DefaultValue);
        }
    };
    using FirebaseBoolValue = FirebaseGenericValueType<bool>;
    using FirebaseIntValue = FirebaseGenericValueType<int>;
    using FirebaseFloatValue = FirebaseGenericValueType<float>;
    using FirebaseStringValue = FirebaseGenericValueType<std::string>;

    int FetchTimeSpanHours = 6;
    std::string FlushDeviceConfig = "1"; ///< a build with another text wipes the stored settings once

    FirebaseStringValue ConfigVersion{"ConfigVersion", "0.1"};
    FirebaseIntValue MaxContinueAmount{"MaxContinueAmount", 1}; ///< revives per level
    FirebaseStringValue ABTestVersion{"ABTestVersion", ""};
    FirebaseBoolValue IsAdsEnabled{"IsAdsEnabled", true};
    FirebaseBoolValue IsBannerEnabled{"IsBannerEnabled", false};
    FirebaseBoolValue IsInterstitialEnabled{"IsInterstitialEnabled", false};
    FirebaseBoolValue IsRewardVideosEnabled{"IsRewardVideosEnabled", true};
    FirebaseBoolValue InterstitalSessionStartEnabled{"InterstitalSessionStartEnabled", false};
    FirebaseIntValue InterstitialLevelCompleteCounter{"InterstitialLevelCompleteCounter", 0}; ///< wins per ad
    FirebaseIntValue InterstitialLevelFailedCounter{"InterstitialLevelFailedCounter", 0}; ///< losses per ad
    FirebaseIntValue InterstitialMinLevel{"InterstitialMinLevel", 0};
    FirebaseIntValue RewardVideoCoolDown{"RewardVideoCoolDown", 0}; ///< seconds without an interstitial
    FirebaseIntValue InterstitialCoolDown{"InterstitialCoolDown", 0}; ///< seconds without an interstitial
    FirebaseBoolValue IsTestSuiteEnabled{"IsTestSuiteEnabled", false};
    FirebaseBoolValue IsRateUsEnabled{"IsRateUsEnabled", true};

    /// Every setting's key, with its value at set-up.
    std::map<std::string, std::variant<bool, int, float, std::string>> ConfigDefaults;

    virtual ~FirebaseRemoteConfigBase() = default;

    bool IsInterstitialTimeBased() const { return RewardVideoCoolDown.Value() > 0 || InterstitialCoolDown.Value() > 0; }
    bool IsInterstitialOrRewardVideoDisabled() const {
        return RewardVideoCoolDown.Value() <= 0 || InterstitialCoolDown.Value() <= 0;
    }

    /// Records the settings, and wipes the stored ones if `FlushDeviceConfig` has changed since the last launch.
    virtual void Init();
    virtual void SetDefaults();
    virtual void OnFirebaseInitialized() {}
    virtual void RefrectPropertiesSafe() {}
    /// The recorded settings as lines of "key: value", in the order of their keys, for a developer to read.
    std::string PrintRemoteConfigValues() const;
    /// No remote service is connected, so the handler is never called.
    void Fetch(const FirebaseRemoteConfigUpdatedEvent& /*i_CompletionHandler*/) {}

private:
    void flushDeviceConfigIfNeeded();
};

class FirebaseRemoteConfig final : public FirebaseRemoteConfigBase {};

} // namespace Cellblock
