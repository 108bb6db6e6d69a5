#pragma once

#include "hub/freerun/FreeRunV2.h"
#include "minigame/core/Day6MiniGamePartBase.h"

namespace Cellblock {

/// A part that plays nothing: it resets the game into another stage of the free-run world, and never calls back.
class LoadMiniGame final : public Day6MiniGamePartBase {
public:
    FreeRunV2::eFreeRunStage m_MiniGame = FreeRunV2::eFreeRunStage::Jail;
    eGameLoadType m_GameLoadType = eGameLoadType::Simple;

    void SetLoadType(eGameLoadType i_GameLoadType) { m_GameLoadType = i_GameLoadType; }
    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
};

} // namespace Cellblock
