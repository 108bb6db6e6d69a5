#pragma once

#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"

#include <vector>

namespace Cellblock {

class HackPCTapToRedAnswers;
class HackPCTapToRedCell;
class HackPCTapToRedWhiteBox;

/// A grid of four by four digits with one red in every column and every row. A box steps down the rows; a tap while it
/// is on a row with a red digit finds it, and four found solve the puzzle.
class HackPCTapToRed final : public HackPCMiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, Wait, MiniGame, Completed);

    static constexpr int k_SizeX = 4, k_SizeY = 4;

    struct SpawnData {
        Template<HackPCTapToRedCell> Cell;
        Ref<SceneObject> Parent; ///< receives the cells
        float OffsetX = 0, OffsetY = 0; ///< metres between columns and between rows
    };
    struct ColorsData {
        Color Red, Green;
    };

    SpawnData m_SpawnData;
    ColorsData m_ColorsData;
    Ref<HackPCTapToRedAnswers> m_Answers;
    Ref<HackPCTapToRedWhiteBox> m_WhiteBox;
    std::vector<Ref<HackPCTapToRedCell>> m_Cells;
    eStateProgression m_StateProgression = eStateProgression::Wait;

    /// The first cell at that column and row, or null.
    HackPCTapToRedCell* GetCell(int i_PosX, int i_PosY) const;
    void StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) override;

protected:
    void tapDownCallback(Vec2 i_Position) override;
    void completed(bool i_IsVictory) override;
};

} // namespace Cellblock
