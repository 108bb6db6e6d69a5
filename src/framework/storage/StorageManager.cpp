/*
 * Adds the game's own values to the shared storage. Each getter reads the preferences anew and no
 * value is cached here, so a write shows at the next read. The name and buff setters write first
 * and then raise their event with the value read back. The start of the game clears the stealth
 * stage and replaces an empty name.
 */
#include "framework/storage/StorageManager.h"

#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/minigames/BusEnterToJailData.h"
#include "framework/storage/StoredFlag.h"

namespace Cellblock {

namespace {

constexpr std::string_view k_BuffLevel = "BuffLevel";
constexpr std::string_view k_ArcadeMachineHightscore = "ArcadeMachineHightscore";
constexpr std::string_view k_WasGirlPosterCall = "WasGirlPosterCall";
constexpr std::string_view k_HaveGangCard = "HaveGangCard";
constexpr std::string_view k_StealthMasterCompletedStage = "StealthMasterCompletedStage";
// Differs from 0, so a stored stage 0 can be told from none.
constexpr int k_NoStage = -1;

const std::string& defaultName() {
    return GameConfig::Instance().MiniGames.BusEnterToJail.PlayerNameDefault;
}

} // namespace

void StorageManager::OnStart() {
    StorageManagerBase::OnStart();
    SetStealthMasterCompletedStage(k_NoStage);
    CheckPlayerNameChars();
    CheckPlayerNameEmpty();
}

int StorageManager::CoinsAmount() const {
    return GetCollectable(eCollectableType::Coin);
}

void StorageManager::SetCoinsAmount(int i_Amount) {
    // The collectable goes first because it raises negatives to 0, and the base then gets the
    // balance read back. With 30 coins, setting -5 reports a change of -30 and passes 0 on, so
    // both events agree.
    SetCollectable(eCollectableType::Coin, i_Amount);
    StorageManagerBase::SetCoinsAmount(CoinsAmount());
}

std::string StorageManager::PlayerNameData::Get() const {
    // The default stands in only for a name that was never stored; a stored empty one comes back
    // empty, which is why `CheckPlayerNameEmpty` exists.
    return Preferences::GetString(k_Key, defaultName());
}

void StorageManager::PlayerNameData::Set(const std::string& i_Name) const {
    Preferences::SetString(k_Key, i_Name);
}

std::string StorageManager::PlayerName() const {
    return m_PlayerName.Get();
}

void StorageManager::SetPlayerName(const std::string& i_Name) {
    m_PlayerName.Set(i_Name);
    OnPlayerNameChanged.Raise(PlayerName());
}

void StorageManager::CheckPlayerNameEmpty() {
    if (PlayerName().empty()) SetPlayerName(defaultName());
}

int StorageManager::BuffLevel() const {
    // The setter stores any number, and the limit applies on reading: setting -2 stores -2 but
    // raises the event with 0.
    return std::max(0, Preferences::GetInt(k_BuffLevel));
}

void StorageManager::SetBuffLevel(int i_Level) {
    Preferences::SetInt(k_BuffLevel, i_Level);
    OnBuffLevelChanged.Raise(BuffLevel());
}

int StorageManager::ArcadeMachineHightscore() const {
    return std::max(0, Preferences::GetInt(k_ArcadeMachineHightscore));
}

void StorageManager::SetArcadeMachineHightscore(int i_Score) {
    // Overwrites a higher score too; comparing is up to the caller.
    Preferences::SetInt(k_ArcadeMachineHightscore, i_Score);
}

bool StorageManager::WasGirlPosterCall() const {
    return GetStoredFlag(k_WasGirlPosterCall);
}

void StorageManager::SetWasGirlPosterCall(bool i_Was) {
    SetStoredFlag(k_WasGirlPosterCall, i_Was);
}

bool StorageManager::HaveGangCard() const {
    // Storing false therefore cannot take the card away once the levels report the package as
    // stolen.
    return GetStoredFlag(k_HaveGangCard) || GameConfig::Instance().Levels.WasStealPackage();
}

void StorageManager::SetHaveGangCard(bool i_Have) {
    SetStoredFlag(k_HaveGangCard, i_Have);
}

int StorageManager::StealthMasterCompletedStage() const {
    return Preferences::GetInt(k_StealthMasterCompletedStage, k_NoStage);
}

void StorageManager::SetStealthMasterCompletedStage(int i_Stage) {
    Preferences::SetInt(k_StealthMasterCompletedStage, i_Stage);
}

} // namespace Cellblock
