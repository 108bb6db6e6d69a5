#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterAssassinInHallwayVictim;
class CharacterPlayerAssassinInHallway;

/// The people of the hallway, each with his acts for both endings. Whatever must not be touched is marked in red on the
/// floor. Positions are in the world.
namespace HallwayCast {

CharacterPlayerAssassinInHallway& AddAssassin(SceneObject& i_Root, Vec3 i_Position);
/// The boss's man, who tags along disguised as a pot plant.
void AddMinder(SceneObject& i_Root, SceneObject& i_Player, Vec3 i_Position);
/// The victim, who is busy telling tales.
CharacterAssassinInHallwayVictim& AddSnitch(SceneObject& i_Root, Vec3 i_Position, float i_Yaw);
/// The officer who writes them down.
void AddListener(SceneObject& i_Root, Vec3 i_Position, float i_Yaw);
/// An officer who paces across the hallway from that position, at metres a second.
void AddPatrol(SceneObject& i_Root, const char* i_Outfit, Vec3 i_Position, float i_Speed);

enum class eChat { Boast, Laugh, Doubt };
void AddBystander(SceneObject& i_Root, const std::string& i_Outfit, eChat i_Chat, Vec3 i_Position, float i_Yaw);

} // namespace HallwayCast

} // namespace Cellblock
