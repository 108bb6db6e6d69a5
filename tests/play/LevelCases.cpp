/*
 * Builds one list of levels, the campaign's first and then the kinds that only have a scripted
 * player, and finds cases in it by kind or by what a free run is about. The list is made on first
 * use and kept, so references to its cases stay valid. A case numbered 0 has no place in the
 * campaign and is launched from a day table made up for it.
 */
#include "play/LevelCases.h"

#include "content/Boot.h"
#include "engine/platform/Preferences.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/util/FindFirst.h"
#include "play/LevelPlayers.h"

namespace Cellblock {
namespace {

std::vector<LevelCase> listLevels() {
    // The cases take copies of the table's values, so they outlive this application.
    const Application application;
    LoadConfiguration();
    const LevelsVariablesEditor& table = GameConfig::Instance().Levels;
    std::vector<LevelCase> levels;
    for (int number = 1; number <= table.LevelsCount(); ++number) {
        const MissionData& mission = table.GetMissionData(number);
        levels.push_back({mission.GameType, number});
        if (mission.GameType == GameConstants::eMiniGameType::FreeRunV2)
            levels.back().FreeRunGameType = mission.FreeRunGameType;
    }
    // Only `Kind` is compared, so a kind that the campaign has merely as the subject of a free run
    // still gets an entry of its own, numbered 0.
    for (const LevelPlayer& row : LevelPlayers()) {
        if (!FindFirst(levels, &LevelCase::Kind, row.Kind)) levels.push_back({row.Kind});
    }
    return levels;
}

} // namespace

std::string LevelCase::Name() const {
    const std::string name = fmt::format("{:02}_{}", Number, EnumName(Kind));
    return FreeRunGameType ? name + "_" + EnumName(*FreeRunGameType) : name;
}

const LevelPlayer& LevelCase::Player() const {
    return FreeRunGameType ? FreeRunPlayerOf(*FreeRunGameType) : LevelPlayerOf(Kind);
}

void LevelCase::Launch(GameHarness& io_Game) const {
    constexpr auto k_Filler = GameConstants::eMiniGameType::GymNext;
    if (Number == 0) io_Game.SetDays({{k_Filler, Kind, k_Filler}}); // the first level of all would not start by itself
    // On its own the stall is found as by a player who has got the gang card in the heist before it.
    if (Number == 0 && Kind == GameConstants::eMiniGameType::YardShop) Preferences::SetInt("HaveGangCard", 1);
    // Level 2 is the kind under test, between the two fillers of the made-up day.
    io_Game.StartAtLevel(Number == 0 ? 2 : Number).Launch();
}

const std::vector<LevelCase>& LevelCases() {
    static const std::vector<LevelCase> s_Levels = listLevels();
    return s_Levels;
}

const LevelCase& LevelCaseOf(GameConstants::eMiniGameType i_Kind) {
    const LevelCase* found = FindFirst(LevelCases(), &LevelCase::Kind, i_Kind);
    if (!found) throw std::runtime_error("no level of the kind " + EnumName(i_Kind));
    return *found;
}

const LevelCase& FreeRunCaseOf(GameConstants::eMiniGameType i_About) {
    // A level that is no free run holds an empty optional, which never equals the one sought.
    const auto found = std::ranges::find(LevelCases(), std::optional(i_About), &LevelCase::FreeRunGameType);
    if (found == LevelCases().end()) throw std::runtime_error("no free-run level about " + EnumName(i_About));
    return *found;
}

int CampaignLength() {
    // The extra kinds carry 0, so they cannot raise the maximum.
    return std::ranges::max(LevelCases(), {}, &LevelCase::Number).Number;
}

} // namespace Cellblock
