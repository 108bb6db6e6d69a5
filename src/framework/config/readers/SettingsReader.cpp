/*
 * Describes the settings types and their public members to Boost.Describe, and offers the
 * ReadValue overload that fills a SettingsData through ReadRecord. The descriptions exist at
 * compile time only and add neither a base class nor a member to the types. Each list has to be
 * kept in step with its type by hand.
 */
#include "framework/config/RecordLoader.h"
#include "framework/config/SectionReaders.h"
#include "framework/config/SettingsData.h"

namespace Engine {

// Boost.Describe finds a description by argument-dependent lookup, so these stand in the namespace
// of the types they describe. The empty parentheses in the struct lines are the list of base
// classes.
BOOST_DESCRIBE_ENUM(eMuscleGroup, Hips, Spine, Head, Arm, Hand, Leg)
BOOST_DESCRIBE_STRUCT(StrokeLine, (), (Points, IsClosed))
BOOST_DESCRIBE_STRUCT(Stroke, (), (Lines))
BOOST_DESCRIBE_STRUCT(StrokePattern, (), (Id, Shape))

} // namespace Engine

namespace Cellblock {

// A member left out of its list still compiles but is invisible to code that walks the
// description, while a misspelt or renamed one stops the build.
BOOST_DESCRIBE_STRUCT(HapticSpawnData, (), (MinDelay))
BOOST_DESCRIBE_STRUCT(SettingsData::SkinData, (),
                      (m_PlayerSkinName, m_PlayerSkinNameDay2, m_PrisonerSkins, m_PlayerSkinNames))
BOOST_DESCRIBE_STRUCT(MusclePropData::MuscleData, (), (Group, PinWeight, MuscleWeight, MuscleDamper, MappingWeight))
BOOST_DESCRIBE_STRUCT(MusclePropData, (),
                      (MuscleType, Time, m_MappingWeightDefault, m_PinWeightDefault, m_MuscleWeightDefault,
                       m_MuscleDamperDefault, m_MuscleDatas))
BOOST_DESCRIBE_STRUCT(SettingsData::MuscleData, (), (m_MuscleProps))
BOOST_DESCRIBE_STRUCT(DayRewardsData::DayRewardData, (), (ItemType, Icon, IconWhite, BG, Name, Description))
BOOST_DESCRIBE_STRUCT(DayRewardsData, (), (m_DayRewards))
BOOST_DESCRIBE_STRUCT(GesturesData::GestureData, (), (Type, Texture, Patterns, ChanceToSpawn, ScoreToAccept))
BOOST_DESCRIBE_STRUCT(GesturesData, (), (Gestures))
BOOST_DESCRIBE_STRUCT(ChatMasterData, (),
                      (DelayFirst, ScrollTime, VelocitySpeechPlayer, VelocitySpeechOther, DelayToShowAnswers,
                       DelayToShowPlayerSpeech, DelayToShowOtherSpeech, DelayToFail, DelayToVictory))
BOOST_DESCRIBE_STRUCT(SettingsData::BuffData, (), (LevelCount))
BOOST_DESCRIBE_STRUCT(SettingsData::DateTimeData, (), (m_UseCurrentDay, m_Year, m_Month, m_Day))
BOOST_DESCRIBE_STRUCT(SettingsData::MovementData, (), (Velocity, VelocityRoom, RotationVelocity, RotationLerp))
BOOST_DESCRIBE_STRUCT(SettingsData::ArcadeMachineData, (), (Day, Cost))
BOOST_DESCRIBE_STRUCT(SettingsData, (),
                      (Haptic, Skin, Muscle, DayRewards, Gestures, ChatMaster, Buff, StartDate, Movement,
                       ArcadeMachine))

void ReadValue(const ConfigNode& i_Node, SettingsData& io_Section) {
    ReadRecord(i_Node, io_Section);
}

} // namespace Cellblock
