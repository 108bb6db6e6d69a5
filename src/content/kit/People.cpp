/*
 * Puts together the components that give a character a body and make it move. AddBody comes first,
 * as it creates the animator, the CharacterBase and the skin; the other functions then add a way
 * to move and connect it to the character. Each works on the character's own object and returns
 * what it added, for the level to adjust.
 */
#include "content/kit/People.h"

#include "content/kit/FigureGraph.h"
#include "content/kit/Skins.h"
#include "engine/physics/CapsuleMover.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/config/eTags.h"
#include "minigame/characters/AnimatorFloatSetter.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

namespace {

constexpr float k_TurnSpeed = 360; ///< degrees a second

} // namespace

void AddBody(CharacterController& io_Character, std::string_view i_Outfit) {
    SceneObject& object = io_Character.Object();
    auto& animator = object.Add<Animator>();
    animator.SetGraph(FigureGraph());
    object.Add<AnimatorWeightSetter>().m_Animator = animator;
    object.Add<AnimatorFloatSetter>().m_Animator = animator;

    auto& body = object.Add<CharacterBase>();
    body.m_Animator = animator;
    body.m_CharacterController = io_Character;
    // The skin becomes a child of the character, and it has to exist before the next line can take
    // its avatar for the animator.
    body.m_SkinBase = Instantiate(SkinTemplate(i_Outfit), &object);
    animator.SetAvatar(body.m_SkinBase->Avatar);

    io_Character.m_Character = body;
    // Only a CharacterWithSkin has a list of skins; for other controllers the cast gives null and
    // the step is left out.
    if (auto* extra = dynamic_cast<CharacterWithSkin*>(&io_Character)) extra->m_SkinNames = {std::string(i_Outfit)};
}

void AddPlayerBody(CharacterPlayerBase& io_Player) {
    // Reads the setting once, at the time of the call.
    AddBody(io_Player, GameConfig::Instance().Settings.Skin.m_PlayerSkinName);
}

PlayerMoveController& AddJoystickControl(CharacterPlayerRun& io_Player) {
    SceneObject& object = io_Player.Object();
    object.SetTag(eTags::Player);
    io_Player.m_CapsuleMover = object.Add<CapsuleMover>(k_PlayerBody);

    auto& mover = object.Add<PlayerMoveController>();
    mover.m_CharacterController = io_Player;
    mover.m_CharacterPlayerRun = io_Player;
    return mover;
}

CharacterMoveController& AddPathMover(CharacterController& io_Character, float i_Speed) {
    auto& mover = io_Character.Object().Add<CharacterMoveController>();
    mover.m_CharacterController = io_Character;
    mover.m_Velocity = i_Speed;
    mover.m_RotationVelocity = k_TurnSpeed;
    return mover;
}

NavAgent& AddNavAgent(CharacterController& io_Character, float i_Speed) {
    auto& agent = io_Character.Object().Add<NavAgent>();
    agent.m_Speed = i_Speed;
    return agent;
}

NavMeshAgentMoveController& AddAgentMover(CharacterController& io_Character, float i_Speed) {
    auto& mover = io_Character.Object().Add<NavMeshAgentMoveController>();
    // Copies the body that AddBody stored in the controller, so AddBody must have run before this.
    mover.m_Character = io_Character.m_Character;
    // Adds the agent itself, so a caller that wants this mover should not call AddNavAgent too.
    mover.m_Agent = AddNavAgent(io_Character, i_Speed);
    mover.m_RotationVelocity = k_TurnSpeed;
    return mover;
}

} // namespace Cellblock
