#pragma once

#include "framework/util/EnumName.h"

namespace Cellblock {

/// What `SceneObject::SetTag` and `HasTag` take.
BOOST_DEFINE_ENUM_CLASS(eTags, Victim, Police, VictimGroup, ChangeUpClothGunTarget, BusEnterJailPrisoner,
                        SortPocketThing, SortPocketBucket, Bullet, JailDress, DressTrigger, Player, PowerBoxCable,
                        HandLock, Nail, RoomArcadeMachine, BaseballTarget, CleanFloorDebris, CleanFloorAvoidObject,
                        Knife, HitMasterEnemy)

} // namespace Cellblock
