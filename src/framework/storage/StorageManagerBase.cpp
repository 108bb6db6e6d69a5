/*
 * Keeps progress, counters, collectables and settings in the preferences, next to members that
 * last only for the session, such as the current level and score. Counts are read through `count`
 * and raised through `increment`, so a negative one reads as 0 and a full one stays full. The
 * setters for level, score and attempts also update stored records and totals. Changes to
 * collectables meet in `SetCollectable`, which raises their event.
 */
#include "framework/storage/StorageManagerBase.h"

#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "framework/storage/StoredFlag.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Cellblock {

namespace {

constexpr std::string_view k_GameLaunchCount = "GameLaunchCount";
constexpr std::string_view k_IsGDPRConsentGiven = "IsGDPRConsentGiven";
constexpr std::string_view k_CurrentLevelAttempts = "CurrentLevelAttempts";
constexpr std::string_view k_TotalAttempts = "TotalAttempts";
constexpr std::string_view k_TotalGameWins = "TotalGameWins";
constexpr std::string_view k_HighScore = "HighScore";
constexpr std::string_view k_HighScoreLevel = "HighScoreLevel";
constexpr std::string_view k_CoinsAmount = "CoinsAmount";
constexpr std::string_view k_IsSFXMuted = "IsSFXMuted";
constexpr std::string_view k_IsMusicMuted = "IsMusicMuted";
constexpr std::string_view k_IsVibrationOn = "IsVibrationOn";
constexpr std::string_view k_TotalVideosWatched = "TotalVideosWatched";
constexpr std::string_view k_TotalInterstitialsWatched = "TotalInterstitialsWatched";

/// Leaves room above any level for the callers that add one to it.
constexpr int k_HighestLevel = std::numeric_limits<int>::max() / 2;

/// A sum as an int holds it: past its ends it stays at them.
int saturated(std::int64_t i_Sum) {
    // Limits the sum while it still has 64 bits, so the cast cannot change it: 2147483647 + 1
    // arrives as 2147483648 and leaves as 2147483647.
    return int(std::clamp<std::int64_t>(i_Sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A stored count, which any file or earlier version may have left out of range.
int count(std::string_view i_Key) {
    return std::max(0, Preferences::GetInt(i_Key));
}

void increment(std::string_view i_Key) {
    // Widens before adding, since the addition itself could overflow an int. A stored -3 counts as
    // 0 and becomes 1.
    Preferences::SetInt(i_Key, saturated(std::int64_t(count(i_Key)) + 1));
}

} // namespace

void StorageManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    increment(k_GameLaunchCount);
}

void StorageManagerBase::OnUpdate() {
    // An expired countdown stops here and gathers no time, so a new one starts from a timer at 0.
    if (InterstitialCoolDownCounter < 1) return;
    m_CoolDownTimer += Time::Delta();
    if (m_CoolDownTimer <= 1) return;
    // Drops the time beyond the second: frames of 0.4 s lower the counter after 1.2 s, not 1.
    // However long a frame was, it takes off one at most.
    m_CoolDownTimer = 0;
    --InterstitialCoolDownCounter;
}

int StorageManagerBase::GameLaunchCount() const {
    return count(k_GameLaunchCount);
}

void StorageManagerBase::SetGameLaunchCount(int i_Count) {
    Preferences::SetInt(k_GameLaunchCount, i_Count);
}

bool StorageManagerBase::IsGDPRConsentGiven() const {
    return GetStoredFlag(k_IsGDPRConsentGiven);
}

void StorageManagerBase::SetIsGDPRConsentGiven(bool i_IsGiven) {
    SetStoredFlag(k_IsGDPRConsentGiven, i_IsGiven);
}

void StorageManagerBase::SetCurrentLevel(int i_Level) {
    i_Level = std::clamp(i_Level, 1, k_HighestLevel);
    // Attempts belong to one level, so they are cleared only when the level changes. The
    // comparison needs the old `m_CurrentLevel` and must come before the assignment.
    if (i_Level != m_CurrentLevel) Preferences::SetInt(k_CurrentLevelAttempts, 0);
    m_CurrentLevel = i_Level;
    // The record only rises: going back from level 7 to level 3 leaves it at 7.
    if (i_Level > HighScoreLevel()) Preferences::SetInt(k_HighScoreLevel, i_Level);
}

void StorageManagerBase::ResumeAtNextLevel() {
    // Lowers the level before adding one, so the highest level yields itself again. Only the
    // stored record moves; the session stays on its current level.
    const int next = std::min(m_CurrentLevel, k_HighestLevel - 1) + 1;
    if (next > HighScoreLevel()) Preferences::SetInt(k_HighScoreLevel, next);
}

int StorageManagerBase::HighScoreLevel() const {
    // Reads `DefaultStartlevel` until a record is stored, and turns a stored 0 or less into 1.
    return std::clamp(Preferences::GetInt(k_HighScoreLevel, DefaultStartlevel), 1, k_HighestLevel);
}

void StorageManagerBase::SetCurrentScore(int i_Score) {
    m_CurrentScore = i_Score;
    if (i_Score > HighScore()) Preferences::SetInt(k_HighScore, i_Score);
}

int StorageManagerBase::HighScore() const {
    return Preferences::GetInt(k_HighScore);
}

void StorageManagerBase::SetGameOverSessionAttempts(int i_Count) {
    // Only a rise counts as another lost game: going from 2 to 3 adds one to both totals, while
    // setting 0 changes just the session's number. A jump from 0 to 3 also adds only one.
    if (i_Count > m_GameOverSessionAttempts) {
        increment(k_CurrentLevelAttempts);
        increment(k_TotalAttempts);
        m_IsFirstAttempt = false;
    }
    m_GameOverSessionAttempts = i_Count;
}

void StorageManagerBase::SetGameWonSessionAttempts(int i_Count) {
    // Follows the same rule for wins, but leaves the attempt counts alone.
    if (i_Count > m_GameWonSessionAttempts) {
        increment(k_TotalGameWins);
        m_IsFirstAttempt = false;
    }
    m_GameWonSessionAttempts = i_Count;
}

int StorageManagerBase::CurrentLevelAttempts() const {
    return count(k_CurrentLevelAttempts);
}

int StorageManagerBase::TotalAttempts() const {
    return count(k_TotalAttempts);
}

int StorageManagerBase::TotalGameWins() const {
    return count(k_TotalGameWins);
}

int StorageManagerBase::GetCollectable(eCollectableType i_CollectableType) const {
    // The name of the enumerator is the storage key, so renaming one would leave the player's old
    // amount unread.
    return count(EnumName(i_CollectableType));
}

void StorageManagerBase::SetCollectable(eCollectableType i_CollectableType, int i_Amount) {
    // Must be read before the write, as the event reports the difference. Holding 5 and setting -3
    // stores 0 and reports a change of -5 and a total of 0. An unchanged amount still raises the
    // event, with a change of 0.
    const int before = GetCollectable(i_CollectableType);
    i_Amount = std::max(0, i_Amount);
    Preferences::SetInt(EnumName(i_CollectableType), i_Amount);
    OnCollectableAmountChanged.Raise(i_CollectableType, i_Amount - before, i_Amount);
}

void StorageManagerBase::AddCollectable(eCollectableType i_CollectableType, int i_AddAmount) {
    // With 2147483640 held, adding 100 stops at 2147483647 rather than wrapping into a negative
    // amount.
    SetCollectable(i_CollectableType, saturated(std::int64_t(GetCollectable(i_CollectableType)) + i_AddAmount));
}

void StorageManagerBase::SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount) {
    // Taking 8 from 5 gives -3, which `SetCollectable` stores as 0. The shortfall is not reported,
    // so whether the player can pay must be checked beforehand.
    SetCollectable(i_CollectableType, saturated(std::int64_t(GetCollectable(i_CollectableType)) - i_SubtractAmount));
}

int StorageManagerBase::CoinsAmount() const {
    // Read as stored, without the lower limit that the counts have.
    return Preferences::GetInt(k_CoinsAmount);
}

void StorageManagerBase::SetCoinsAmount(int i_Amount) {
    Preferences::SetInt(k_CoinsAmount, i_Amount);
    OnCoinsAmountChanged.Raise(i_Amount);
}

bool StorageManagerBase::IsSFXMuted() const {
    return GetStoredFlag(k_IsSFXMuted);
}

void StorageManagerBase::SetIsSFXMuted(bool i_IsMuted) {
    SetStoredFlag(k_IsSFXMuted, i_IsMuted);
}

bool StorageManagerBase::IsMusicMuted() const {
    return GetStoredFlag(k_IsMusicMuted);
}

void StorageManagerBase::SetIsMusicMuted(bool i_IsMuted) {
    SetStoredFlag(k_IsMusicMuted, i_IsMuted);
}

bool StorageManagerBase::IsVibrationOn() const {
    // Vibration is on until the player's choice has been stored.
    return GetStoredFlag(k_IsVibrationOn, true);
}

void StorageManagerBase::SetIsVibrationOn(bool i_IsOn) {
    SetStoredFlag(k_IsVibrationOn, i_IsOn);
}

int StorageManagerBase::TotalVideosWatched() const {
    return count(k_TotalVideosWatched);
}

void StorageManagerBase::SetTotalVideosWatched(int i_Count) {
    Preferences::SetInt(k_TotalVideosWatched, i_Count);
}

int StorageManagerBase::TotalInterstitialsWatched() const {
    return count(k_TotalInterstitialsWatched);
}

void StorageManagerBase::SetTotalInterstitialsWatched(int i_Count) {
    Preferences::SetInt(k_TotalInterstitialsWatched, i_Count);
}

void StorageManagerBase::ClearPlayerPrefs() {
    // Members such as `m_CurrentLevel` and `m_CurrentScore` are not touched and keep their values
    // for the session.
    Preferences::DeleteAll();
}

void StorageManagerBase::OpenPersistentPath() const {
    Device::OpenUrl("file://" + Application::Options().DataFolder);
}

} // namespace Cellblock
