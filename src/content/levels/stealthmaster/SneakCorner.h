#pragma once

#include "engine/animation/AnimationClip.h"
#include "framework/Game.h"

namespace Cellblock {

class CharacterBase;
class CharacterMoveController;
class SimpleShowHIdeObject;

/// The yard's far corner, cut into four bays by low walls. Each stage of the sneak runs the length of one bay, the
/// first north, the next south, and so on, and the boss waits through the gap into the next. The first bay is entered
/// from the yard, to the south.
namespace SneakCorner {

inline constexpr float k_South = 21.6f, k_North = 31; ///< the bays' ends
inline constexpr float k_Walls[] = {-11.7f, -15.6f, -19.5f}; ///< x of the walls between the bays
inline constexpr float k_Back = 32; ///< the yard's wall, against which the bays' walls run
inline constexpr float k_Gap = 2.4f; ///< metres of each wall left open, at alternate ends
inline constexpr Vec3 k_Entry{-9.9f, 0, 19.6f}; ///< in front of the first bay, facing into it
/// The boss's stops: one past each gap, far enough into the next bay that the player who reaches him is clear of the
/// gap, which is closed behind him; and the last at the end of the last bay.
inline constexpr Vec3 k_BossStops[] = {{-13.9f, 0, 30}, {-17.8f, 0, 22.6f}, {-21.7f, 0, 30}, {-21.5f, 0, 23}};

/// The walls between the bays, with their gaps, and cover to slip behind along each bay.
void Build(SceneObject& i_Root);

/// The boss's jeer: a wave and a pointed finger, then his hands on his hips.
ClipPtr Taunt();

/// The boss as he waits to be followed into the corner: he runs his paths, jeers on the trigger "Taunt", and has a
/// bubble that says so, hidden.
struct JeeringBoss {
    CharacterMoveController& Mover;
    CharacterBase& Character;
    SimpleShowHIdeObject& Bubble;
};
JeeringBoss AddJeeringBoss(SceneObject& i_Parent, Vec3 i_At, float i_Yaw);

} // namespace SneakCorner

} // namespace Cellblock
