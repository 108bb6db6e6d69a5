#pragma once

#include "framework/config/GameConstants.h"
#include "minigame/characters/CharacterController.h"

namespace Cellblock {

/// A witness in the hallway: whichever way the mission ends, he turns to the player and screams.
class CharacterAssassinInHallwayBase : public CharacterController {
public:
    virtual void StartGetHitAnimation();

protected:
    using eParameter = GameConstants::eAnimatorCharacterAssasinInHallwayVictim;

    void OnEnable() override;
    void OnUpdate() override;
    virtual void startScreamToPlayer(SceneObject& i_Player);

private:
    Ref<SceneObject> m_PlayerFail; ///< whom he keeps turning to
};

} // namespace Cellblock
