/*
 * Answers the settings questions that depend on state kept elsewhere: the current day comes from
 * `GameConfig`, the buff level from `StorageManager`, and the calendar's stored date from
 * `Preferences`. The const methods that write, such as `SetLevelNow`, therefore change that
 * storage and leave the struct as it was authored.
 */
#include "framework/config/SettingsData.h"

#include "engine/platform/Preferences.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/FindFirst.h"
#include "minigame/characters/CharacterPlayerBase.h"

#include <charconv>
#include <ctime>

namespace Cellblock {

namespace {

using std::chrono::local_seconds;

// Adds the zone's offset to the UTC seconds so that the count reads as wall-clock time: at UTC+2,
// 10:00 UTC becomes 12:00.
local_seconds localNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Date());
    std::tm local{};
    localtime_r(&now, &local);
    return local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

/// A date is stored as its seconds since 1970, in decimal.
std::optional<local_seconds> parseDate(const std::string& i_Text) {
    constexpr std::int64_t k_Year10000 = 253'402'300'800;
    std::int64_t seconds = 0;
    const char* const end = i_Text.data() + i_Text.size();
    const auto [stop, error] = std::from_chars(i_Text.data(), end, seconds);
    // The whole text must be one number within the bounds, so an empty text and `12x` both give
    // nothing.
    if (error != std::errc() || stop != end || seconds <= -k_Year10000 || seconds >= k_Year10000) return std::nullopt;
    return local_seconds(std::chrono::seconds(seconds));
}

} // namespace

// The reference points into this struct, and the choice is made anew at each call.
const std::string& SettingsData::SkinData::PlayerSkinName() const {
    return GameConfig::Instance().Levels.IsFirstDay() ? m_PlayerSkinName : m_PlayerSkinNameDay2;
}

std::string SettingsData::SkinData::GetRandomPrisonerSkin() const {
    return GetItem(m_PrisonerSkins, Random::Range(0, static_cast<int>(m_PrisonerSkins.size())));
}

void SettingsData::SkinData::skinChanaged() const {
    if (CharacterPlayerBase* player = Scene::Find<CharacterPlayerBase>()) player->UpdateSkin();
}

std::vector<std::string> SettingsData::SkinData::SkinNames() const {
    return GameConfig::Instance().Prefabs.Skins.SkinNames();
}

const MusclePropData* SettingsData::MuscleData::GetMuscleProp(GameConstants::eMusclePropType i_Type) const {
    return FindFirst(m_MuscleProps, &MusclePropData::MuscleType, i_Type);
}

int SettingsData::BuffData::LevelNow() const {
    return StorageManager::Instance().BuffLevel();
}

void SettingsData::BuffData::SetLevelNow(int i_Level) const {
    // With a `LevelCount` of 5, a level of 7 is stored as 5 and -2 as 0.
    StorageManager::Instance().SetBuffLevel(std::max(std::min(i_Level, LevelCount), 0));
}

float SettingsData::BuffData::LevelProgression() const {
    // Level 2 of 5 gives 0.4.
    return InverseLerp(0, static_cast<float>(LevelCount), static_cast<float>(LevelNow()));
}

local_seconds SettingsData::DateTimeData::CurrentDateTime() const {
    // A stored text that does not parse counts as no date, and the present time is written over
    // it.
    if (const auto stored = parseDate(Preferences::GetString(k_CurrentTime))) return *stored;

    const local_seconds now = localNow();
    Preferences::SetString(k_CurrentTime, std::to_string(now.time_since_epoch().count()));
    return now;
}

local_seconds SettingsData::DateTimeData::DateTimeStart() const {
    if (m_UseCurrentDay) return CurrentDateTime();
    // Midnight at the start of the authored day.
    return std::chrono::local_days(std::chrono::year(m_Year) / m_Month / m_Day);
}

bool SettingsData::ArcadeMachineData::IsOpen() const {
    return GameConfig::Instance().Levels.Day() >= Day;
}

} // namespace Cellblock
