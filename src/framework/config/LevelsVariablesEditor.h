#pragma once

#include "framework/config/MissionData.h"

#include <string>
#include <vector>

namespace Cellblock {

/// What every day table shares; the game's adds the rest.
class LevelsVariablesEditorBase {};

/// The day table. A level id counts missions from 1 across all days; queries without one are about the current level.
class LevelsVariablesEditor final : public LevelsVariablesEditorBase {
public:
    struct DayData {
        using MissionData = Cellblock::MissionData;

        std::vector<MissionData> m_Missions;

        int MiniGamesAmount() const { return static_cast<int>(m_Missions.size()); }
        /// The mission at the index, clamped into the day; null for an empty day.
        const MissionData* GetMission(int i_Index) const;
    };

    /// What completing a mission adds to a prize.
    struct MissionCompleteItemData {
        bool IsWork = false;
        GameConstants::eItemType ItemType = GameConstants::eItemType::Cigs;
        float AddProgression = 0; ///< share of the whole prize
        bool IsCompleted = false;

        std::string ToString() const;
    };

    std::vector<DayData> m_Days;
    std::vector<int> m_RandomContinueDays; ///< day numbers, from 1, that repeat after the last day in `RandomDays` mode

    /// The mission of a level; ids below 1 count as 1. The record lives as long as the configuration.
    const MissionData& GetMissionData(int i_LevelId) const;
    const MissionData& GetCurentMiniGame() const;
    /// The day number, from 1.
    int Day() const;
    bool IsFirstDay() const { return Day() < 2; }
    /// The day number to show.
    int DayText() const;
    /// The mission's place in its day, from 0.
    int MissionIndex() const;
    int MissionCountInDay() const;
    bool IsLastMiniGameInDay() const { return MissionIndex() + 1 == MissionCountInDay(); }
    /// The number of missions in the table.
    int LevelsCount() const;
    /// Where a search of the levels before that one can stop: past the table's end, missions only repeat.
    int LastNewLevelBefore(int i_LevelId) const;
    /// Whether this is the game's first `Room` mission.
    bool IsFirstEnterToRoom() const;
    /// Whether an earlier level was the free-run package heist.
    bool WasStealPackage() const;
    MissionCompleteItemData GetCurrentMissionCompleteItem() const;
    /// The index of that very record, or -1.
    int GetDayIndex(const DayData& i_Day) const;
    /// Jumps to the level of that very record, if the table holds it.
    void LoadMission(const MissionData& i_Mission) const;

private:
    struct Place {
        int DayId;
        const DayData* Day;
        int MissionIndex;
        int DayIndex; ///< grows past the day count when the days cycle
    };

    Place findPlace(int i_LevelId) const;
    int getDayId(int i_LevelId) const { return findPlace(i_LevelId).DayId; }
    int getDayIndex(int i_LevelId) const { return findPlace(i_LevelId).DayIndex; }
    int getMissionIndex(int i_LevelId) const { return findPlace(i_LevelId).MissionIndex; }
    MissionCompleteItemData getMissionCompleteItem(int i_LevelId) const;
    Place findContinuation(int i_MissionsPlayed) const;
    static MissionData endlessMission();

    MissionData m_FreeRunV2 = endlessMission(); ///< every level after the last day, in `Continue` mode
};

} // namespace Cellblock
