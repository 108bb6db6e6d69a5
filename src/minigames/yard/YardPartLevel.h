#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

class PlayerMoveController;
class UniversalMainCameraController;

/// A yard game played as a level of its own, on its own ground: the kind that it reports is the game's, and the
/// mission is a green marker's controller below it, which ends the level. At its start the camera follows the player,
/// who walks where he likes; a retry that sits him down again by itself shows no hint to walk.
class YardPartLevel final : public MiniGameBase {
public:
    GameConstants::eMiniGameType m_MiniGameType = GameConstants::eMiniGameType::Shell;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    Ref<PlayerMoveController> m_PlayerMoveController;

    GameConstants::eMiniGameType MiniGameType() const override { return m_MiniGameType; }

protected:
    void OnStart() override;

private:
    Routine hideMoveHint();
};

} // namespace Cellblock
