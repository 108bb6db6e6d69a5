#pragma once

#include "content/kit/Figure.h"
#include "content/kit/Outfits.h"
#include "content/kit/Places.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/CharacterWithSkin.h"
#include "minigame/characters/NavMeshAgentMoveController.h"
#include "minigame/characters/PlayerMoveController.h"

namespace Cellblock {

// The people of a level. Each is one object with its behaviour T, a `CharacterBase`, an animator on the common figure
// graph, its weight and float setters, and a skin whose ragdoll is disabled until the level wants it. Add the level's
// own clips through `Character.Animator().Graph()`. For a person who is only scenery, see `AddExtra`.

/// A character together with what moves it.
template <class TCharacter, class TMover>
struct Moving {
    TCharacter& Character;
    TMover& Mover;

    SceneObject& Object() const { return Character.Object(); }
};

/// Gives a behaviour its body, in one of the `Outfits`. A `CharacterWithSkin` gets that as its list of skins.
void AddBody(CharacterController& io_Character, std::string_view i_Outfit);
/// The body of a figure that wears whatever the player does.
void AddPlayerBody(CharacterPlayerBase& io_Player);
/// Metres: the radius of the player's capsule. A ring drawn for his feet is this much wider than the trigger that it
/// stands for, which meets his capsule just as his middle crosses the ring.
constexpr float k_PlayerBody = 0.3f;
/// The player's capsule, tag and joystick control, which starts switched off.
PlayerMoveController& AddJoystickControl(CharacterPlayerRun& io_Player);
/// Lets a character walk authored paths, at metres a second.
CharacterMoveController& AddPathMover(CharacterController& io_Character, float i_Speed = 2);
/// Lets a character find its way over the level's `NavMesh`, for a behaviour that steers the agent itself.
NavAgent& AddNavAgent(CharacterController& io_Character, float i_Speed = 2);
/// The same, with the mover that sends it to a target and calls back.
NavMeshAgentMoveController& AddAgentMover(CharacterController& io_Character, float i_Speed = 2);

/// The player, whom the joystick and scripted walks move. He needs a floor with a collider.
template <class T = CharacterPlayerRun>
Moving<T, PlayerMoveController> AddPlayer(SceneObject& i_Parent, Vec3 i_Position, float i_Yaw = 0) {
    T& player = AddPoint(i_Parent, "Player", i_Position, i_Yaw).Add<T>();
    AddPlayerBody(player);
    return {player, AddJoystickControl(player)};
}

/// Someone who stays where they are put, and stops the player as the scenery does.
template <class T = CharacterWithSkin>
T& AddPerson(SceneObject& i_Parent, std::string i_Name, std::string_view i_Outfit, Vec3 i_Position, float i_Yaw = 0) {
    T& person = AddPoint(i_Parent, std::move(i_Name), i_Position, i_Yaw).Add<T>();
    AddBody(person, i_Outfit);
    AddBodyCollider(person.Object());
    return person;
}

/// Someone who walks authored paths.
template <class T = CharacterWithSkin>
Moving<T, CharacterMoveController> AddWalker(SceneObject& i_Parent, std::string i_Name, std::string_view i_Outfit,
                                             Vec3 i_Position, float i_Yaw = 0) {
    T& person = AddPerson<T>(i_Parent, std::move(i_Name), i_Outfit, i_Position, i_Yaw);
    return {person, AddPathMover(person)};
}

/// Someone who finds their own way.
template <class T = CharacterWithSkin>
Moving<T, NavMeshAgentMoveController> AddAgent(SceneObject& i_Parent, std::string i_Name, std::string_view i_Outfit,
                                               Vec3 i_Position, float i_Yaw = 0) {
    T& person = AddPerson<T>(i_Parent, std::move(i_Name), i_Outfit, i_Position, i_Yaw);
    return {person, AddAgentMover(person)};
}

} // namespace Cellblock
