#pragma once

#include "minigame/core/MiniGameBase.h"

namespace Cellblock {

/// The plain walk through jail and yard that follows the last day, when the game is set to carry on.
class FreeRun final : public MiniGameBase {
public:
    enum class eFreeRunStage { Jail, Yard };

    struct PrefabsData {
        Template<> Jail;
        Template<> Yard;
    };

    static inline Global<eFreeRunStage> s_FreeRunStage;

    PrefabsData m_PrefabsData;

    /// The next instance shows the jail, entered from the cell.
    static void ClearDatas();

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::FreeRun; }

protected:
    void OnStart() override;
    void OnQuit() override;
};

} // namespace Cellblock
