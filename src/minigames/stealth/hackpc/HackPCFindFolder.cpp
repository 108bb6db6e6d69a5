/*
 * Fills the strip with folders, gives one the wanted colour and deals the other colours at random,
 * then waits for taps. The right folder wins the puzzle; a wrong one costs time on the HackPC
 * clock and leaves the strip in play.
 */
#include "minigames/stealth/hackpc/HackPCFindFolder.h"

#include "engine/animation/Animator.h"
#include "engine/ui/SpriteRenderer.h"
#include "minigames/stealth/hackpc/HackPC.h"

namespace Cellblock {

void ScrollObjectFolder::Init(Color i_Color, bool i_IsGoodFolder) {
    m_IsGoodFolder = i_IsGoodFolder;
    if (m_SpriteRenderer) m_SpriteRenderer->SetColor(i_Color);
}

void ScrollObjectFolder::StartWrongAnimation() {
    if (m_Animator) m_Animator->SetTrigger(EnumName(eAnimatorParameters::Wrong));
}

void ScrollObjectFolder::StartCorrectAnimation() {
    if (m_Animator) m_Animator->SetTrigger(EnumName(eAnimatorParameters::Correct));
}

void HackPCFindFolder::OnEnable() {
    HackPCMiniGameBase::OnEnable();
    if (m_GameHorizontalScrollView) Listen(m_GameHorizontalScrollView->OnTap, &HackPCFindFolder::tapCallback);
}

void HackPCFindFolder::StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) {
    HackPCMiniGameBase::StartMiniGame(i_HackPc, std::move(i_Completed));
    m_StateProgression = eStateProgression::MiniGame;
    GameHorizontalScrollView& view = *m_GameHorizontalScrollView;
    const ScrollData& layout = m_ScrollData;
    view.Init(layout.OffsetX, layout.DeltaX, layout.DeltaY, layout.RowCount, layout.SpawnCount, layout.Folder);
    view.SetInputWorks(true);
    // Capped at the last item, so that a large index still gives a folder to find: with 8 folders
    // and a drawn 12, folder 7 is the good one.
    const int good = std::min(int(view.Objects.size()) - 1, m_ColorData.GoodColorIndex.Value());
    std::vector<int> pool;
    for (int i = 0; i < int(view.Objects.size()); ++i) {
        auto* folder = dynamic_cast<ScrollObjectFolder*>(view.Objects[std::size_t(i)].Get());
        if (!folder) continue;
        if (i == good) {
            folder->Init(m_ColorData.GoodColor, true);
            continue;
        }
        // The pool is refilled only when empty, which spreads the colours evenly. With 3 bad
        // colours and 7 wrong folders, it is refilled for the fourth and the seventh, so each
        // colour shows two or three times.
        if (pool.empty())
            for (int colour = 0; colour < int(m_ColorData.BadColor.size()); ++colour) pool.push_back(colour);
        // Without bad colours the folder is left as it was spawned, and its default flag makes it
        // a wrong one.
        if (pool.empty()) continue;
        const auto drawn = pool.begin() + Random::Range(0, int(pool.size()));
        folder->Init(m_ColorData.BadColor[std::size_t(*drawn)], false);
        pool.erase(drawn);
    }
}

void HackPCFindFolder::tapCallback(GameHorizontalScrollObjectBase& i_ScrollObject) {
    auto* folder = dynamic_cast<ScrollObjectFolder*>(&i_ScrollObject);
    if (!folder) return;
    if (folder->IsGoodFolder()) {
        folder->StartCorrectAnimation();
        completed(true);
        return;
    }
    folder->StartWrongAnimation();
    m_HackPC->TimerAttention();
}

void HackPCFindFolder::completed(bool i_IsVictory) {
    // Input goes off at once because the report comes after a delay, in which another tap could
    // complete the puzzle again.
    m_GameHorizontalScrollView->SetInputWorks(false);
    HackPCMiniGameBase::completed(i_IsVictory);
}

} // namespace Cellblock
