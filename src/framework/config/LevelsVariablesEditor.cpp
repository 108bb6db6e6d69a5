/*
 * Turns a one-based level number into a mission of the day table, and derives from it the day, the
 * position within the day and the share of a prize. `findPlace` treats the days' missions as one
 * long list and, past its end, follows the configured end mode. `GetMissionData` builds on that,
 * and the searches call it level by level. The current level is read from storage on each call, so
 * results follow a change of the stored level at once.
 */
#include "framework/config/LevelsVariablesEditor.h"

#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/core/MiniGameBase.h"

#include <fmt/format.h>

namespace Cellblock {

namespace {

using eGameFinishedType = GameConstants::eGameFinishedType;

constexpr int k_ChainReach = 20; ///< how many levels ahead a prize chain is looked for
constexpr int k_LastRoomSearchLevel = 89;
constexpr int k_LastJumpLevel = 499;

int currentLevel() {
    return StorageManager::Instance().CurrentLevel();
}

eGameFinishedType endMode() {
    return GameConfig::Instance().GamePlay.GameFinishedType;
}

/// The first level from `i_First` to `i_Last`, going up or down, whose mission passes the test.
template <class Test>
std::optional<int> findLevel(const LevelsVariablesEditor& i_Table, int i_First, int i_Last, int i_Step, Test i_Test) {
    // Multiplying by the step lets one condition serve both directions. A range that starts beyond
    // its end, such as 0 down to 1, is empty and finds nothing.
    for (int level = i_First; (i_Last - level) * i_Step >= 0; level += i_Step)
        if (std::invoke(i_Test, i_Table.GetMissionData(level))) return level;
    return std::nullopt;
}

} // namespace

const MissionData* LevelsVariablesEditor::DayData::GetMission(int i_Index) const {
    // Indexes outside the day are clamped: -1 gives the first mission, and one past the end gives
    // the last.
    if (m_Missions.empty()) return nullptr;
    return &m_Missions[static_cast<std::size_t>(std::clamp(i_Index, 0, MiniGamesAmount() - 1))];
}

std::string LevelsVariablesEditor::MissionCompleteItemData::ToString() const {
    return fmt::format("{}, {}, {:.2f}, {}", IsWork, EnumName(ItemType), AddProgression, IsCompleted);
}

const MissionData& LevelsVariablesEditor::GetMissionData(int i_LevelId) const {
    // In this mode all levels past the table share one mission object; with 10 levels, that is
    // level 11 onwards.
    if (i_LevelId > LevelsCount() && endMode() == eGameFinishedType::Continue) return m_FreeRunV2;
    const Place place = findPlace(i_LevelId);
    return *place.Day->GetMission(place.MissionIndex);
}

const MissionData& LevelsVariablesEditor::GetCurentMiniGame() const {
    return GetMissionData(currentLevel());
}

int LevelsVariablesEditor::Day() const {
    return getDayId(currentLevel());
}

int LevelsVariablesEditor::DayText() const {
    const int day = Day();
    const int dayCount = static_cast<int>(m_Days.size());
    // Only Restart wraps the shown number: with 3 days, day 4 is shown as 1. While the game idles
    // before a day's first mission, the unwrapped number is returned instead.
    if (day <= dayCount || endMode() != eGameFinishedType::Restart) return day;
    if (MissionIndex() == 0 && GameManager::Instance().GameState == eGameState::Idle) return day;
    return (day - 1) % dayCount + 1;
}

int LevelsVariablesEditor::MissionIndex() const {
    return getMissionIndex(currentLevel());
}

int LevelsVariablesEditor::MissionCountInDay() const {
    return findPlace(currentLevel()).Day->MiniGamesAmount();
}

int LevelsVariablesEditor::LevelsCount() const {
    int count = 0;
    for (const DayData& day : m_Days) count += day.MiniGamesAmount();
    return count;
}

bool LevelsVariablesEditor::IsFirstEnterToRoom() const {
    // When no room is found in the range, the empty optional compares unequal to any level, so the
    // result is false.
    return findLevel(*this, 1, k_LastRoomSearchLevel, 1, &MissionData::IsRoom) == currentLevel();
}

bool LevelsVariablesEditor::WasStealPackage() const {
    const auto isHeist = [](const MissionData& i_Mission) {
        return i_Mission.IsFreeRunOf(GameConstants::eMiniGameType::StealPackage);
    };
    return findLevel(*this, 1, LastNewLevelBefore(currentLevel()), 1, isHeist).has_value();
}

int LevelsVariablesEditor::LastNewLevelBefore(int i_LevelId) const {
    // Capped at the table's length, so repeats past the end are not counted: with 10 levels, level
    // 12 gives 10. Level 1 gives 0, which makes a search starting at 1 empty.
    return std::min(std::max(i_LevelId, 1) - 1, LevelsCount());
}

LevelsVariablesEditor::MissionCompleteItemData LevelsVariablesEditor::GetCurrentMissionCompleteItem() const {
    return getMissionCompleteItem(currentLevel());
}

LevelsVariablesEditor::MissionCompleteItemData LevelsVariablesEditor::getMissionCompleteItem(int i_LevelId) const {
    const int level = i_LevelId;
    const auto itemAt = [this](int i_Level) { return GetMissionData(i_Level).Item; };
    const auto isInChain = [](const MissionData& i_Mission) { return i_Mission.Item.IsWork; };

    MissionCompleteItemData result;
    const std::optional<int> found = findLevel(*this, level, level + k_ChainReach - 1, 1, isInChain);
    // A start further ahead means that its chain has not begun at this level.
    if (!found || (*found != level && itemAt(*found).IsStart)) return result;
    result.ItemType = itemAt(*found).ItemType;

    std::optional<int> startLevel = found;
    std::optional<int> endLevel = found;
    // The found mission is one end of the span, and the search for the other end goes forwards
    // from a start, otherwise backwards.
    if (itemAt(*found).IsStart)
        endLevel = findLevel(*this, *found + 1, *found + k_ChainReach, 1, isInChain);
    else
        startLevel = findLevel(*this, *found - 1, 1, -1, isInChain);
    if (!startLevel || !endLevel) return result;

    const MissionData::ItemData start = itemAt(*startLevel);
    const MissionData::ItemData end = itemAt(*endLevel);
    // Two starts or two completions in a row do not enclose a chain. The result then carries the
    // item's type but no progress.
    if ((start.IsStart && end.IsStart) || (start.IsCompleted && end.IsCompleted)) return result;

    const float from = start.IsStart ? 0 : start.Progression;
    const float to = end.IsCompleted ? 1 : end.Progression;
    result.IsWork = true;
    // The gain is spread evenly, counting both end levels. With a start at level 3 and progression
    // 0.5 at level 6, levels 3 to 6 each add 0.5 / 4 = 0.125.
    result.AddProgression = (to - from) / static_cast<float>(*endLevel - *startLevel + 1);
    result.IsCompleted = end.IsCompleted && *endLevel == level;
    return result;
}

int LevelsVariablesEditor::GetDayIndex(const DayData& i_Day) const {
    // Compares addresses, so a copy of a day gives -1.
    for (std::size_t index = 0; index < m_Days.size(); ++index)
        if (&m_Days[index] == &i_Day) return static_cast<int>(index);
    return -1;
}

void LevelsVariablesEditor::LoadMission(const MissionData& i_Mission) const {
    // Also matches by address, so pass a reference obtained from the table. The upper limit ends
    // the search for a foreign mission, since level numbers continue past the table.
    const auto level =
        findLevel(*this, 1, k_LastJumpLevel, 1, [&](const MissionData& i_Other) { return &i_Other == &i_Mission; });
    if (!level) return;

    // All of this is set before `ResetGame`, so the reset already runs with the new level.
    StorageManager::Instance().SetCurrentLevel(*level);
    MiniGameBase::ClearCheckPoint();
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
}

LevelsVariablesEditor::Place LevelsVariablesEditor::findPlace(int i_LevelId) const {
    const int dayCount = static_cast<int>(m_Days.size());
    const int levelCount = LevelsCount();
    if (levelCount == 0) throw std::logic_error("the day table has no missions");

    int rest = std::max(i_LevelId, 1) - 1;
    if (rest >= levelCount && endMode() == eGameFinishedType::RandomDays) return findContinuation(rest - levelCount);

    // Each full pass adds the table's day count. With 3 days of 2 missions, level 8 leaves rest 7:
    // one pass makes the day id 4, and the remaining 1 selects the second mission of the first
    // day.
    int dayId = 1 + rest / levelCount * dayCount;
    rest %= levelCount;
    const DayData* day = m_Days.data();
    // Days without missions are stepped over, and the loop ends inside the table because `rest` is
    // below the total.
    for (; rest >= day->MiniGamesAmount(); ++day, ++dayId) rest -= day->MiniGamesAmount();
    return {dayId, day, rest, dayId - 1};
}

LevelsVariablesEditor::Place LevelsVariablesEditor::findContinuation(int i_MissionsPlayed) const {
    const int dayId = static_cast<int>(m_Days.size()) + 1;
    // Day numbers are one-based, and `at` throws for a number outside the table.
    const auto dayNumbered = [this](int i_Number) { return &m_Days.at(static_cast<std::size_t>(i_Number - 1)); };

    int cycleLength = 0;
    for (const int number : m_RandomContinueDays) cycleLength += dayNumbered(number)->MiniGamesAmount();
    if (cycleLength == 0) return {dayId, &m_Days.front(), 0, dayId - 1};

    // The listed days repeat in their listed order. With days 2 and 3 of 2 missions each, 5
    // missions played leave rest 1, the second mission of day 2.
    int rest = i_MissionsPlayed % cycleLength;
    auto number = m_RandomContinueDays.begin();
    for (; rest >= dayNumbered(*number)->MiniGamesAmount(); ++number) rest -= dayNumbered(*number)->MiniGamesAmount();
    return {dayId, dayNumbered(*number), rest, *number - 1};
}

MissionData LevelsVariablesEditor::endlessMission() {
    MissionData mission;
    mission.GameType = GameConstants::eMiniGameType::FreeRun;
    return mission;
}

} // namespace Cellblock
