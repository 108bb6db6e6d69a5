#pragma once

#include "framework/config/GameConstants.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class AnimatorWeightSetter;
class CharacterController;
class PlayerMoveController;

/// A part that a marker starts for the player who stepped on it.
class Day6MiniGamePartBase : public MiniGamePartBase {
public:
    /// The video that the marker offers before the part.
    struct RVData {
        std::string Title;
        GameConstants::eRVPlacement RVPlacement{};
    };

    RVData m_RVData;

    const RVData& RV() const { return m_RVData; }
    /// Lets a part that is played again rebuild its scene, before the player is teleported to it.
    virtual void ReInit() {}
    virtual void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent);

protected:
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<AnimatorWeightSetter> m_PlayerAnimatorWeightSetter; ///< null when the player has none
    Ref<CharacterController> m_Player;
};

} // namespace Cellblock
