/*
 * Builds the grid, turns one cell red in each column and judges a tap by the row the white box is
 * on; where the player taps doesn't matter. A red cell in that row turns green and its digit goes
 * to the answer slot of its column. The puzzle is won when every slot is filled, and a row without
 * red counts as a miss.
 */
#include "minigames/stealth/hackpc/HackPCTapToRed.h"

#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCTapToRedParts.h"

namespace Cellblock {

HackPCTapToRedCell* HackPCTapToRed::GetCell(int i_PosX, int i_PosY) const {
    for (const Ref<HackPCTapToRedCell>& cell : m_Cells)
        if (cell && cell->Position == IVec2(i_PosX, i_PosY)) return cell.Get();
    return nullptr;
}

void HackPCTapToRed::StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) {
    HackPCMiniGameBase::StartMiniGame(i_HackPc, std::move(i_Completed));
    m_Cells.clear();
    SceneObject& parent = *m_SpawnData.Parent;
    for (SceneObject* child : parent.Children()) child->Destroy();
    const float offsetX = m_SpawnData.OffsetX, offsetY = m_SpawnData.OffsetY;
    for (int x = 0; x < k_SizeX; ++x)
        for (int y = 0; y < k_SizeY; ++y) {
            HackPCTapToRedCell& cell = Instantiate(m_SpawnData.Cell, &parent);
            cell.Object().SetActive(true);
            cell.Object().SetLocalRotation(Quat());
            // Centres the grid on the parent: with an offset of 0.2 the columns lie at -0.3, -0.1,
            // 0.1 and 0.3. The 1.5 is half of 4 - 1, so it has to change along with k_SizeX and
            // k_SizeY.
            cell.Object().SetLocalPosition(
                {-1.5f * offsetX + float(x) * offsetX, -1.5f * offsetY + float(y) * offsetY, 0});
            cell.Position = {x, y};
            cell.SetValue(Random::Range(1, 10));
            cell.Init(m_ColorsData.Green, false);
            m_Cells.push_back(cell);
        }
    std::vector<int> rows;
    for (int x = 0; x < k_SizeX; ++x) {
        // Rows are drawn without being put back, for example 2, 0, 3, 1, which gives each row just
        // one red cell. For four columns the list is filled once, at x = 0.
        if (rows.empty()) rows = {0, 1, 2, 3};
        const auto drawn = rows.begin() + Random::Range(0, int(rows.size()));
        if (HackPCTapToRedCell* cell = GetCell(x, *drawn)) cell->Init(m_ColorsData.Red, true);
        rows.erase(drawn);
    }
    m_Answers->Init(k_SizeX, offsetX);
    m_WhiteBox->Init(k_SizeY, offsetY);
    m_StateProgression = eStateProgression::MiniGame;
}

void HackPCTapToRed::tapDownCallback(Vec2) {
    if (m_StateProgression != eStateProgression::MiniGame || m_Answers->IsCompleted()) return;
    for (int x = 0; x < k_SizeX; ++x) {
        // A row holds at most one red cell, so the first one found is the only one.
        HackPCTapToRedCell* cell = GetCell(x, m_WhiteBox->PosY());
        if (!cell || !cell->IsRed()) continue;
        // This clears the red flag, so a second tap on the same row is a miss.
        cell->AnimationToGreen(m_ColorsData.Green);
        m_Answers->ShowAnswer(x, cell->Value());
        // Asked only after ShowAnswer has filled the slot, so the fourth find wins on the same
        // tap.
        if (m_Answers->IsCompleted()) completed(true);
        return;
    }
    m_HackPC->TimerAttention();
}

void HackPCTapToRed::completed(bool i_IsVictory) {
    m_StateProgression = eStateProgression::Completed;
    m_WhiteBox->StopMove();
    if (i_IsVictory) m_Answers->StartVicotoryAnimation();
    HackPCMiniGameBase::completed(i_IsVictory);
}

} // namespace Cellblock
