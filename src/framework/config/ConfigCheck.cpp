/*
 * Walks the loaded configuration and throws through FailConfig at the first problem, so one run
 * reports one fault. CheckGameConfig covers what the configuration itself must hold: missions,
 * ending, calls and default styles. CheckLevelNeeds goes over the missions again with predicates
 * from its caller and from a process-wide list, which AddLevelNeed must have filled beforehand for
 * its entries to count.
 */
#include "framework/config/ConfigCheck.h"

#include "framework/config/ConfigNode.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/config/SettingsData.h"

#include <fmt/format.h>

namespace Cellblock {

namespace {

using eMiniGameType = GameConstants::eMiniGameType;

constexpr const char* k_DaysFile = "config/game/days.json";
constexpr const char* k_GamePlayFile = "config/game/gameplay.json";
constexpr const char* k_HUDFile = "config/game/hud.json";

/// The kinds for which the free-run world loads another template; it holds the rest itself.
constexpr std::array k_FreeRunStages{eMiniGameType::StealthMaster,   eMiniGameType::Day05MasterThief,
                                     eMiniGameType::Day04CutTheFood, eMiniGameType::CleanTheFloor,
                                     eMiniGameType::Day5SortLetters, eMiniGameType::Storage,
                                     eMiniGameType::StealPackage};

void checkTemplate(const GameConfig& i_Config, eMiniGameType i_Kind, const std::string& i_Field) {
    if (!i_Config.Prefabs.MiniGames.Contains(i_Kind))
        FailConfig(k_DaysFile, i_Field, "there is no template for " + EnumName(i_Kind));
}

void checkMission(const GameConfig& i_Config, const MissionData& i_Mission, const std::string& i_Field) {
    checkTemplate(i_Config, i_Mission.GameType, i_Field + ".GameType");
    // A free run of a listed stage needs that stage's template as well as the one for the
    // mission's own GameType.
    for (const eMiniGameType stage : k_FreeRunStages)
        if (i_Mission.IsFreeRunOf(stage)) checkTemplate(i_Config, stage, i_Field + ".FreeRunGameType");

    // Find is used because GetDayRewardData falls back to the first prize for an unknown type,
    // which would hide the missing record. Items that are not work need no record.
    if (i_Mission.Item.IsWork && !i_Config.Settings.DayRewards.Find(i_Mission.Item.ItemType))
        FailConfig(k_DaysFile, i_Field + ".Item.ItemType",
                   "there is no reward record for " + EnumName(i_Mission.Item.ItemType));

    // A missing dialogue matters only if the mission makes the call, so each condition is paired
    // with its own dialogue. i_Name starts with a dot because it is appended directly to the
    // mission's field.
    const auto checkCall = [&](bool i_HasCall, const std::shared_ptr<Dialogues>& i_Dialogue, const char* i_Name) {
        if (i_HasCall && !i_Dialogue) FailConfig(k_DaysFile, i_Field + i_Name, "the call has no dialogue");
    };
    checkCall(i_Mission.IsBossCall(), i_Mission.Dialogue, ".Dialogue");
    checkCall(i_Mission.IsBossCallV2(), i_Mission.BossCallData.Dialogue, ".BossCallData.Dialogue");
    checkCall(i_Mission.Room.PhoneBoss, i_Mission.Room.PhoneBossD.Dialogue, ".Room.PhoneBossD.Dialogue");
}

void checkDays(const GameConfig& i_Config) {
    const auto& days = i_Config.Levels.m_Days;
    // An empty table must fail here, since the loops below, and those of CheckLevelNeeds, would
    // pass over it in silence.
    if (days.empty()) FailConfig(k_DaysFile, "Levels.m_Days", "there are no days");

    for (std::size_t day = 0; day < days.size(); ++day) {
        const std::string field = fmt::format("Levels.m_Days[{}].m_Missions", day);
        if (days[day].m_Missions.empty()) FailConfig(k_DaysFile, field, "the day has no missions");
        for (std::size_t index = 0; index < days[day].m_Missions.size(); ++index)
            checkMission(i_Config, days[day].m_Missions[index], fmt::format("{}[{}]", field, index));
    }
    // With a second day in the table, the Room template is required even if no mission is of that
    // kind.
    if (days.size() > 1) checkTemplate(i_Config, eMiniGameType::Room, "Levels.m_Days[1]");
}

void checkEnding(const GameConfig& i_Config) {
    // The listed days count from 1: with 5 days, 1 to 5 pass while 0 and 6 fail. An empty list
    // passes. std::ssize keeps the comparison signed.
    for (const int day : i_Config.Levels.m_RandomContinueDays)
        if (day < 1 || day > std::ssize(i_Config.Levels.m_Days))
            FailConfig(k_DaysFile, "Levels.m_RandomContinueDays", fmt::format("there is no day {}", day));

    if (i_Config.GamePlay.GameFinishedType == GameConstants::eGameFinishedType::Continue)
        checkTemplate(i_Config, eMiniGameType::FreeRun, "GamePlay.GameFinishedType");
}

/// Once the poster is won, the next `Room` mission takes a call about it.
void checkPosterCall(const GameConfig& i_Config) {
    // With a dialogue present the call can be taken at any time, so the order of the missions no
    // longer matters.
    if (i_Config.GamePlay.GirlPosterCall.Dialogue) return;

    // Declared outside both loops, so a poster won on one day still counts on the following days.
    bool isPosterWon = false;
    for (const auto& day : i_Config.Levels.m_Days) {
        for (const MissionData& mission : day.m_Missions) {
            // Tested before this mission's own prize is counted, so a Room mission that itself
            // wins the poster passes, and only a later one needs the call.
            if (isPosterWon && mission.IsRoom())
                FailConfig(k_GamePlayFile, "GamePlay.GirlPosterCall.Dialogue", "the call has no dialogue");
            isPosterWon |= mission.Item.IsWork && mission.Item.IsCompleted &&
                           mission.Item.ItemType == GameConstants::eItemType::GirlPoster;
        }
    }
}

void checkDefaultStyles(const HUDVariablesEditor& i_HUD) {
    // Taking const void* lets one lambda test pointers to different record types; only whether
    // they are null matters.
    const auto check = [](const void* i_Default, const char* i_Field) {
        if (!i_Default) FailConfig(k_HUDFile, i_Field, "there is no \"Default\" entry");
    };
    const CollectableData& data = i_HUD.CollectableData;
    check(data.SendAnimDataDictionary.Find(CollectableData::k_Default), "HUD.CollectableData.SendAnimDataDictionary");
    check(data.ReceiveAnimDataDictionary.Find(CollectableData::k_Default),
          "HUD.CollectableData.ReceiveAnimDataDictionary");
    check(data.EarnMessageAnimDataDictionary.Find(CollectableData::k_Default),
          "HUD.CollectableData.EarnMessageAnimDataDictionary");
    check(i_HUD.EarnObject.DefaultEarnObjectUIAnimData(), "HUD.EarnObject.EarnObjectUIAnimData");
}

// The list is created on first use, so a need can be added even while other files' static objects
// are being initialised. It lives for the rest of the process, and nothing here removes an entry.
std::vector<LevelNeed>& addedNeeds() {
    static std::vector<LevelNeed> s_Needs;
    return s_Needs;
}

} // namespace

void CheckGameConfig(const GameConfig& i_Config) {
    checkDays(i_Config);
    checkEnding(i_Config);
    checkPosterCall(i_Config);
    checkDefaultStyles(i_Config.HUD);
}

// Days and missions are visited in table order, and a mission's template is tested before its
// needs, so the error names the earliest mission that falls short.
void CheckLevelNeeds(const GameConfig& i_Config, std::span<const LevelNeed> i_Needs) {
    const auto& days = i_Config.Levels.m_Days;
    for (std::size_t day = 0; day < days.size(); ++day) {
        for (std::size_t index = 0; index < days[day].m_Missions.size(); ++index) {
            const eMiniGameType kind = days[day].m_Missions[index].GameType;
            const std::string field = fmt::format("Levels.m_Days[{}].m_Missions[{}].GameType", day, index);
            checkTemplate(i_Config, kind, field);
            // The caller's needs come before the added ones. The list holds two spans and copies
            // no need; the second views the shared vector, so IsMet must not call AddLevelNeed, as
            // growth could move the elements being read.
            for (const auto& needs : {i_Needs, std::span<const LevelNeed>(addedNeeds())})
                for (const LevelNeed& need : needs)
                    if (!need.IsMet(kind))
                        FailConfig(k_DaysFile, field, fmt::format("there is no {} for {}", need.What, EnumName(kind)));
        }
    }
}

void AddLevelNeed(LevelNeed i_Need) {
    addedNeeds().push_back(std::move(i_Need));
}

} // namespace Cellblock
