#pragma once

#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class Day6MiniGamePartBase;
class PlayerMoveController;

/// The storage mission: the player walks freely while its part runs, and the part's result ends the mission.
class Storage final : public MiniGameBase {
public:
    Ref<PlayerMoveController> m_PlayerMoveController;
    Ref<Day6MiniGamePartBase> m_StorageMiniGame; ///< the variant played
    float m_DelayFail = 1; ///< seconds
    float m_DelayWin = 1; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Storage; }

protected:
    void OnStart() override;

private:
    Routine startPart();
    void partCompletedCallback(MiniGamePartBase::eCompletedType i_Result);
};

} // namespace Cellblock
