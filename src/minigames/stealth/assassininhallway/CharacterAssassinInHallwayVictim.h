/*
 * Declares the victim, who wears one set outfit and is felled by a call from the player.
 */
#pragma once

#include "minigame/characters/CharacterController.h"

namespace Cellblock {

/// The marked man.
class CharacterAssassinInHallwayVictim final : public CharacterController {
public:
    std::string m_SkinName;
    Ref<SceneObject> m_Arrow;

    void StartDieAnimation();

protected:
    void OnEnable() override;
};

} // namespace Cellblock
