/*
 * Turns level results into interstitials. TryShowInterstitial first applies the remote switch and
 * the minimum level; a time-based call then needs only the cool-down, while a win or a loss counts
 * down its own counter in countLevel. When a counter reaches 0 but the ad cannot be shown yet, a
 * pending flag is set, and later wins or losses try to show that ad instead of counting.
 */
#include "services/ads/InterstitialHandler.h"

#include "framework/storage/StorageManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettingsManager.h"

namespace Cellblock {
namespace {

using Type = InterstitialHandler::InterstitialType;

int remoteCounter(Type i_Type) {
    switch (i_Type) {
    case Type::LevelFailed: return RemoteSettings().InterstitialLevelFailedCounter.Value();
    case Type::LevelCompleted: return RemoteSettings().InterstitialLevelCompleteCounter.Value();
    default: return 0;
    }
}

} // namespace

void InterstitialHandler::TryShowInterstitial(InterstitialType i_InterstitialType) {
    if (!RemoteSettings().IsInterstitialEnabled.Value()) return;
    // The minimum itself passes: with a minimum of 5, level 4 returns here and level 5 goes on.
    if (AnalyticsManager::Instance().CurrentLevel() < RemoteSettings().InterstitialMinLevel.Value()) return;

    AdsManager& ads = AdsManager::Instance();
    if (i_InterstitialType == Type::TimeBased) {
        if (IsInterstitialCoolDownSatisfied()) ads.ShowInterstitial();
    } else if (!m_IsInterstitialPendingToShow) {
        countLevel(i_InterstitialType);
    } else if (IsInterstitialCoolDownSatisfied() && ads.IsInterstitialLoaded()) {
        ads.ShowInterstitial();
        m_IsInterstitialPendingToShow = false;
    }
}

void InterstitialHandler::countLevel(InterstitialType i_Type) {
    // A remote counter of 0 or less turns counting off for this kind. With 3, a spent counter is
    // refilled to 3 and drops to 2, then 1, then 0, so the third level is the one that makes an ad
    // due.
    if (!IsInterstitialRemoteCounterPositive(i_Type)) return;
    DecreaseInterstitialCounter(i_Type);
    if (GetInterstitialCounter(i_Type) != 0) return;

    if (!IsInterstitialCoolDownSatisfied()) {
        SetInterstitialCounter(i_Type, k_Spent);
        m_IsInterstitialPendingToShow = true;
    } else if (AdsManager::Instance().IsInterstitialLoaded()) {
        AdsManager::Instance().ShowInterstitial();
        SetInterstitialCounter(i_Type, k_Spent);
    } else {
        m_IsInterstitialPendingToShow = true;
    }
}

int InterstitialHandler::GetInterstitialCounter(InterstitialType i_Type) {
    if (i_Type == Type::TimeBased) return 0;
    int& counter = i_Type == Type::LevelFailed ? m_InterstitialLevelFailedCounter : m_InterstitialLevelCompleteCounter;
    // A negative value means spent. The refill happens here, on reading, so a changed remote value
    // takes effect at the next refill and not in the middle of a count.
    if (counter < 0) counter = remoteCounter(i_Type);
    return counter;
}

void InterstitialHandler::SetInterstitialCounter(InterstitialType i_Type, int i_Value) {
    if (i_Type == Type::LevelFailed) m_InterstitialLevelFailedCounter = i_Value;
    if (i_Type == Type::LevelCompleted) m_InterstitialLevelCompleteCounter = i_Value;
}

void InterstitialHandler::DecreaseInterstitialCounter(InterstitialType i_Type) {
    SetInterstitialCounter(i_Type, GetInterstitialCounter(i_Type) - 1);
}

bool InterstitialHandler::IsInterstitialRemoteCounterPositive(InterstitialType i_Type) const {
    return remoteCounter(i_Type) > 0;
}

bool InterstitialHandler::IsInterstitialCoolDownSatisfied() const {
    return StorageManager::Instance().InterstitialCoolDownCounter <= 0;
}

} // namespace Cellblock
