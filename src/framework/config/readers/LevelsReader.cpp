/*
 * Describes the level plan, in which the section holds days, days hold missions and a mission
 * holds its item, room and call records, and fills it from a configuration node.
 */
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/RecordLoader.h"
#include "framework/config/SectionReaders.h"

namespace Cellblock {

// A field's described name is its exact C++ name, prefix included, as in `m_Days` and
// `m_Missions`, so renaming a member changes that name too.
BOOST_DESCRIBE_STRUCT(MissionData::ItemData, (), (IsWork, ItemType, IsStart, IsCompleted, Progression))
BOOST_DESCRIBE_STRUCT(MissionData::RoomData::PhoneBossData, (), (Dialogue, IsStory, IsAutoRunNextMission))
BOOST_DESCRIBE_STRUCT(MissionData::RoomData, (),
                      (CanSmoke, CanSleep, LightType, PhoneBoss, PhoneBossD, IsToHitMaster, PlayerInDoor,
                       IsCanCheckStash, DelayToShowMarker, IsDoorWorks))
BOOST_DESCRIBE_STRUCT(MissionData::BossCallDataV2, (), (Dialogue))
BOOST_DESCRIBE_STRUCT(MissionData, (), (GameType, Item, Room, Dialogue, BossCallData, GameLoadType, FreeRunGameType))
BOOST_DESCRIBE_STRUCT(LevelsVariablesEditor::DayData, (), (m_Missions))
BOOST_DESCRIBE_STRUCT(LevelsVariablesEditor, (), (m_Days, m_RandomContinueDays))

void ReadValue(const ConfigNode& i_Node, LevelsVariablesEditor& io_Section) {
    // `LevelsVariablesEditor` is the root from which the nested descriptions are reached.
    ReadRecord(i_Node, io_Section);
}

} // namespace Cellblock
