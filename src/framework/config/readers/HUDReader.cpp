/*
 * Describes the HUD section's records to Boost.Describe and reads the section through
 * `ReadRecord`. The descriptions build up from shared parts: the flight and burst shape records
 * come first, the send, receive and earn animations name them as bases, and `HUDVariablesEditor`
 * closes the list as the root that `ReadValue` fills. Other code needs just the declaration in
 * `SectionReaders.h`, so these lists are compiled here alone.
 */
#include "framework/config/HUDVariablesEditor.h"
#include "framework/config/RecordLoader.h"
#include "framework/config/SectionReaders.h"

namespace Cellblock {

// Each description gives a type, its bases and its own fields. A field that is renamed or removed
// in the header stops this from compiling, but a field that is added there and not here compiles
// and stays unknown to the description. Inherited fields are reached through the base list, which
// is why `SendAnimData::LinearAnimData` names two bases and no fields of its own. The macros must
// stay in the namespace of the types, where Boost.Describe finds them by argument-dependent
// lookup.
BOOST_DESCRIBE_STRUCT(LinearFlightData, (),
                      (InitialSizeDeltaAmount, InitialSizeDeltaDuration, InitialSizeDeltaEase, InitialMoveOffset,
                       InitialMoveEase, FinalSizeDeltaAmount, FinalSizeDeltaDuration, FinalSizeDeltaEase,
                       FinalAnimData))
BOOST_DESCRIBE_STRUCT(BurstShapeData, (),
                      (BurstRadius, BurstOffset, RadiusThickness, IsLimitAngle, AngleLimitMin, AngleLimitMax))
BOOST_DESCRIBE_STRUCT(BurstFlightData, (BurstShapeData),
                      (BurstDuration, BurstSizeDeltaAmount, BurstMoveEase, BurstSizeDeltaEase, WaitSizeDeltaAmount,
                       WaitSizeDeltaEase, WaitSizeDeltaDuration, FinalAnimData))

BOOST_DESCRIBE_STRUCT(SendAnimData::BaseAnimData, (),
                      (IsSpecificAmount, SendAmount, ItemCost, DelayBetween, DelayCurve))
BOOST_DESCRIBE_STRUCT(SendAnimData::LinearAnimData, (SendAnimData::BaseAnimData, LinearFlightData), ())
BOOST_DESCRIBE_STRUCT(SendAnimData::BurstAnimData, (SendAnimData::BaseAnimData, BurstFlightData), ())
BOOST_DESCRIBE_STRUCT(SendAnimData, (), (AnimMode, LinearAnimMode, BurstAnimMode))

BOOST_DESCRIBE_STRUCT(ReceiveAnimData::BaseAnimData, (), (ItemCost, DelayBetween, DelayCurve))
BOOST_DESCRIBE_STRUCT(ReceiveAnimData::BurstAnimData, (ReceiveAnimData::BaseAnimData, BurstShapeData),
                      (MoveDuration, MoveEase, IsRotate, RotateOffsetMax, RotateEase, IsScale, FinalScale, ScaleEase,
                       IsFade, FinalFadeValue, FadeEase))
BOOST_DESCRIBE_STRUCT(ReceiveAnimData, (), (AnimMode, ShowMode, IsPunchIconScale, IncreaseAnimMode, DecreaseAnimMode))

BOOST_DESCRIBE_STRUCT(EarnMessageAnimData::SimpleTextAnimData, (),
                      (IsShowPanel, PanelColor, StartScale, StartFade, StartOffset, AppearDuration, AppearScale,
                       AppearFade, AppearOffset, AppearEase, MoveDuration, MoveScale, MoveFade, MoveOffset, MoveEase,
                       DisappearDuration, DisappearScale, DisappearFade, DisappearOffset, DisappearEase))
BOOST_DESCRIBE_STRUCT(EarnMessageAnimData::ParticlesData, (),
                      (ItemCost, ParticlesLifetime, ParticlesSize, Speed, SpawnConeAngle, SpawnConeRadius,
                       SpawnParticlesOffset, SpawnDelay))
BOOST_DESCRIBE_STRUCT(EarnMessageAnimData, (), (AnimMode, SimpleTextAnimMode, IsSpawnParticles, Particles))

BOOST_DESCRIBE_STRUCT(HapticsData, (), (IsPlayHapticsOnReceive, ReceivedHaptics, CompleteHaptics, HapticsCooldown))
BOOST_DESCRIBE_STRUCT(CollectableData, (),
                      (SendAnimDataDictionary, ReceiveAnimDataDictionary, EarnMessageAnimDataDictionary, Haptics))
BOOST_DESCRIBE_STRUCT(CollectableUniqueData, (), (CollectableSprite, ParticlesColor, ParticlesSize))

BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData::AnimData, (), (CoinsNumber, DelayBetweenCoins, DelayBetweenCoinsCurve))
BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData::LinearAnimData, (EarnObjectUIAnimData::AnimData, LinearFlightData), ())
BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData::BurstAnimData, (EarnObjectUIAnimData::AnimData, BurstFlightData), ())
BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData, (), (SpawnMode, LinearMode, BurstMode))
BOOST_DESCRIBE_STRUCT(HUDVariablesEditor::EarnObjectData, (),
                      (EarnObjectUIAnimData, IsPlayHapticsOnReceive, ReceivedHaptics, EarningCompleteHaptics,
                       HapticsCooldown))

BOOST_DESCRIBE_STRUCT(HUDVariablesEditor, (), (IsUseCollectables, EarnObject, CollectableUniqueData, CollectableData))

void ReadValue(const ConfigNode& i_Node, HUDVariablesEditor& io_Section) {
    // The type of `io_Section` selects the description to use, so the root's description has to
    // stand above this call. The signature must match the one in `SectionReaders.h`; a different
    // one would be a separate overload, and callers of the declared one would fail to link.
    ReadRecord(i_Node, io_Section);
}

} // namespace Cellblock
