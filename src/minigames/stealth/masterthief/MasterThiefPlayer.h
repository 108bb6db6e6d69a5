#pragma once

#include "minigame/characters/CharacterController.h"

namespace Cellblock {

class CharacterPlayerRun;
class PlayerMoveController;

/// What the player of the records basement does besides walking: he runs once the alarm sounds, and falls when a
/// guard gets him.
class MasterThiefPlayer final : public Component {
public:
    Ref<Cellblock::PlayerMoveController> PlayerMoveController;
    Ref<CharacterPlayerRun> CharacterController;
    float m_RunVelocity = 4; ///< metres a second after the alarm
    Cellblock::CharacterController::DieForceData m_DieForce;
    bool m_IsAttention = false; ///< the alarm has set him running

    /// Sets him running, once.
    void ActivateAttention();
    /// Takes the stick from him and throws him down along the direction, lifted by the push's `ForceY`.
    void StartDie(Vec3 i_Dir);
    /// His hips while his body has them, else himself: what the guards glare at.
    SceneObject& GetLookTransform() const;
};

} // namespace Cellblock
