/*
 * Decides on start what the free run shows: the jail, the yard or a mini-game loaded directly. The
 * choice rests on static state that outlives the instance. A stage of None is worked out from the
 * previous mission through the re-entry table, and a current StealPackage mission overrides
 * whatever was set. Stages other than Jail and Yard are turned into a mini-game kind, and a
 * routine waits for its template.
 */
#include "hub/freerun/FreeRunV2.h"

#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/PrefabsData.h"
#include "framework/storage/StorageManager.h"

#include <algorithm>
#include <array>

namespace Cellblock {

namespace {

using eKind = GameConstants::eMiniGameType;
using eStage = FreeRunV2::eFreeRunStage;
using eEntry = FreeRunV2::ePlayerEnterPosition;

/// Where the player stands after a free-run mission about a kind.
struct ReEntry {
    eKind Kind;
    eStage Stage;
    eEntry Entry;
};

// A kind without a row, such as GoToRoom, leaves the default entry in the jail. Storage and
// StealPackage share one entry in the yard.
constexpr std::array k_ReEntries{
    ReEntry{eKind::GymTreadmill, eStage::Jail, eEntry::JailGym},
    ReEntry{eKind::DangerousSmoking, eStage::Jail, eEntry::JailSmoke},
    ReEntry{eKind::CleanTheFloor, eStage::Jail, eEntry::JailCleanTheFloor},
    ReEntry{eKind::Day5SortLetters, eStage::Jail, eEntry::JailSortMail},
    ReEntry{eKind::Day04CutTheFood, eStage::Jail, eEntry::JailCutTheFood},
    ReEntry{eKind::Day05MasterThief, eStage::Jail, eEntry::JailThiefMaster},
    ReEntry{eKind::PhoneBoss, eStage::Yard, eEntry::BossCall},
    ReEntry{eKind::StealthMaster, eStage::Yard, eEntry::YardStealth},
    ReEntry{eKind::YardBaseball, eStage::Yard, eEntry::YardBaseball},
    ReEntry{eKind::Shell, eStage::Yard, eEntry::YardShell},
    ReEntry{eKind::Storage, eStage::Yard, eEntry::YardStorage},
    ReEntry{eKind::StealPackage, eStage::Yard, eEntry::YardStorage},
    ReEntry{eKind::YardShop, eStage::Yard, eEntry::YardShop},
};

// A stage without a case of its own yields StealthMaster. OnStart handles Jail and Yard itself,
// and has replaced None before it calls this.
eKind kindOf(eStage i_Stage) {
    switch (i_Stage) {
    case eStage::ThiefMaster: return eKind::Day05MasterThief;
    case eStage::CutTheFood: return eKind::Day04CutTheFood;
    case eStage::CleanTheFloor: return eKind::CleanTheFloor;
    case eStage::SortMail: return eKind::Day5SortLetters;
    case eStage::Storage: return eKind::Storage;
    case eStage::StealPackage: return eKind::StealPackage;
    default: return eKind::StealthMaster;
    }
}

// The offset counts from the current level: 0 is the present mission, -1 the one before.
const MissionData& missionOf(int i_LevelsFromNow) {
    return GameConfig::Instance().Levels.GetMissionData(StorageManager::Instance().CurrentLevel() + i_LevelsFromNow);
}

} // namespace

std::string FreeRunV2::MiniGameGameObjectsControllerData::MiniGameGameObjectsData::EditorName() const {
    std::string name;
    for (const eKind kind : GameTypes) name += EnumName(kind) + " ";
    return name;
}

// Disabling comes second, so an object in both lists ends up inactive. Empty entries are skipped.
void FreeRunV2::MiniGameGameObjectsControllerData::MiniGameGameObjectsData::Activate() const {
    for (const Ref<SceneObject>& object : m_EnableGOs) {
        if (object) object->SetActive(true);
    }
    for (const Ref<SceneObject>& object : m_DisableGOs) {
        if (object) object->SetActive(false);
    }
}

// Only the first record that lists the current kind is applied, so the order of the records
// matters. Without a match the objects stay as they are.
void FreeRunV2::MiniGameGameObjectsControllerData::Init() const {
    const eKind kind = GameConfig::Instance().Levels.GetCurentMiniGame().FreeRunGameType;
    for (const MiniGameGameObjectsData& record : m_MiniGameGameObjectsData) {
        if (std::ranges::find(record.GameTypes, kind) == record.GameTypes.end()) continue;
        record.Activate();
        return;
    }
}

void FreeRunV2::ClearDatas() {
    // None, unlike Jail, makes the next start work out the stage and entry from the previous
    // mission.
    s_FreeRunStage = eStage::None;
    s_PlayerEnterPosition = eEntry::JailDefault;
    s_LoadMiniGameCheckPoint = false;
}

std::vector<eKind> FreeRunV2::AvailableGames() {
    using enum eKind;
    return {GymTreadmill,  DangerousSmoking, Day04CutTheFood,  Day5SortLetters, YardBaseball,
            CleanTheFloor, StealthMaster,    Day05MasterThief, GoToRoom,        Shell,
            Storage,       StealPackage,     YardShop,         PhoneBoss};
}

void FreeRunV2::OnStart() {
    MiniGameBase::OnStart();
    // This precedes the test for None, so such a mission skips the re-entry choice and goes
    // straight to its mini-game.
    if (missionOf(0).IsFreeRunOf(eKind::StealPackage)) s_FreeRunStage = eStage::StealPackage;
    if (s_FreeRunStage == eStage::None) chooseReEntry();

    if (s_FreeRunStage == eStage::Jail)
        Instantiate(m_PrefabsData.Jail, &Object());
    else if (s_FreeRunStage == eStage::Yard)
        Instantiate(m_PrefabsData.Yard, &Object());
    else
        StartRoutine(loadMiniGame(kindOf(s_FreeRunStage)));
}

void FreeRunV2::OnQuit() {
    MiniGameBase::OnQuit();
    // With Jail instead of None, a later start doesn't call chooseReEntry unless the stage is
    // reset in between, and s_PlayerEnterPosition keeps its value.
    s_FreeRunStage = eStage::Jail;
}

void FreeRunV2::chooseReEntry() {
    s_FreeRunStage = eStage::Jail;
    s_PlayerEnterPosition = eEntry::JailDefault;
    // A negative index keeps the defaults just set, and no previous mission is looked up.
    if (GameConfig::Instance().Levels.MissionIndex() < 0) return;
    const MissionData& previous = missionOf(-1);
    // The loop doesn't stop at a match, so if several rows fit, the last one decides.
    for (const ReEntry& row : k_ReEntries) {
        if (!previous.IsFreeRunOf(row.Kind)) continue;
        s_FreeRunStage = row.Stage;
        s_PlayerEnterPosition = row.Entry;
    }
}

Routine FreeRunV2::loadMiniGame(eKind i_Kind) {
    // The template may not be available yet, so it is asked for again each frame until it is.
    auto& templates = GameConfig::Instance().Prefabs.MiniGames;
    while (!templates.GetPrefab(i_Kind)) co_await NextFrame{};

    MiniGameBase& miniGame = Instantiate(templates.GetPrefab(i_Kind), &Object(), Object().WorldPose());
    // The mini-game gets fresh mission data in which only the load type is set, and gets it before
    // OnMiniGameLoaded is raised, so listeners run after it is in place.
    MissionData mission;
    mission.GameLoadType = s_GameLoadType;
    miniGame.SetMissionData(mission);
    OnMiniGameLoaded.Raise(miniGame.MiniGameType());
}

} // namespace Cellblock
