#pragma once

#include "framework/Game.h"
#include "minigames/yard/baseball/BaseballTargetBase.h"

namespace Cellblock {

class Baseball;
class BaseballBall;
class BaseballBat;
class PitcherMachine;

/// The plate's props and the things to hit, all built below the part, in the yard's space.
namespace BaseballCorner {

/// The home plate, the low padded backstop with its wings, and the bat's stand.
void AddPlate(SceneObject& i_Parent, Vec3 i_Plate);
/// The bat, standing in its stand at the batter's left.
BaseballBat& AddBat(SceneObject& i_Parent, Vec3 i_At);
/// The machine, facing -z, loaded with the ball that it fires.
PitcherMachine& AddPitchingMachine(SceneObject& i_Parent, Vec3 i_At);
/// A person to hit, of the given kind; a Good one has an arrow over his head.
BaseballTargetBase& AddPersonTarget(SceneObject& i_Parent, std::string i_Name, std::string_view i_Outfit,
                                    BaseballTargetBase::eTargetType i_Type, Vec3 i_At, float i_Yaw);
/// Neutral: crates that scatter.
BaseballTargetBase& AddCrateTarget(SceneObject& i_Parent, Vec3 i_At);
/// Neutral: a pyramid of cans on a drum.
BaseballTargetBase& AddCanTarget(SceneObject& i_Parent, Vec3 i_At);

} // namespace BaseballCorner
} // namespace Cellblock
