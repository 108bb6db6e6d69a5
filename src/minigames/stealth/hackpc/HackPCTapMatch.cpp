/*
 * Draws a digit for each pair, hands it to the pair's strip and plays the pairs one after another,
 * m_Index naming the one in play. A tap compares the wanted digit with what the strip reads at
 * that moment. A match stops the strip and brings up the next pair; a miss leaves the same pair in
 * play. Going past the last pair wins.
 */
#include "minigames/stealth/hackpc/HackPCTapMatch.h"

#include "engine/tween/Tweens.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCTapMatchParts.h"

namespace Cellblock {

void HackPCTapMatch::StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) {
    m_StateProgression = eStateProgression::MiniGame;
    if (m_Root) m_Root->SetActive(true);
    if (m_CompletedScreenData.Root) m_CompletedScreenData.Root->SetActive(false);
    for (const MatchPairData& pair : m_MatchPairDatas) {
        // The upper bound is exclusive, as in the strip's draws from its pool, so the digits run
        // from 1 to 9.
        pair.Result->SetNum(Random::Range(1, 10));
        pair.Result->HideText();
        pair.Column->Init(pair.Result->Num());
        pair.Column->Object().SetActive(false);
    }
    m_Index = -1;
    HackPCMiniGameBase::StartMiniGame(i_HackPc, std::move(i_Completed));
    // Comes after the base has taken i_Completed, because with no pairs this call completes the
    // puzzle at once. The -1 above makes its increment land on pair 0.
    nextColumn();
}

void HackPCTapMatch::nextColumn() {
    ++m_Index;
    if (m_Index >= int(m_MatchPairDatas.size())) return completed(true);
    const MatchPairData& pair = m_MatchPairDatas[std::size_t(m_Index)];
    pair.Result->ShowText();
    pair.Column->Object().SetActive(true);
}

void HackPCTapMatch::tapDownCallback(Vec2) {
    if (m_StateProgression != eStateProgression::MiniGame || m_Index < 0 || m_Index >= int(m_MatchPairDatas.size()))
        return;
    const MatchPairData& pair = m_MatchPairDatas[std::size_t(m_Index)];
    // A strip without slots answers -1, which no wanted digit of 1 to 9 equals, so such a tap is a
    // miss.
    if (pair.Result->Num() == pair.Column->Answer()) {
        m_HapticData.CorrectTap.Haptic();
        pair.Result->StartCorrectAnimation();
        pair.Column->Stop();
        nextColumn();
        return;
    }
    pair.Result->StartWrongAnimation();
    m_HackPC->TimerAttention();
}

void HackPCTapMatch::completed(bool i_IsVictory) {
    m_StateProgression = eStateProgression::Completed;
    if (i_IsVictory)
        Tweens::After(*this, m_CompletedScreenData.DelayToShow, [this] {
            if (m_Root) m_Root->SetActive(false);
            if (m_CompletedScreenData.Root) m_CompletedScreenData.Root->SetActive(true);
            // The two lists may differ in length: with four pairs and three results, the first
            // three digits are shown.
            const std::size_t count = std::min(m_CompletedScreenData.Results.size(), m_MatchPairDatas.size());
            for (std::size_t i = 0; i < count; ++i) {
                m_CompletedScreenData.Results[i]->SetNum(m_MatchPairDatas[i].Result->Num());
                m_CompletedScreenData.Results[i]->StartCorrectAnimation();
            }
        });
    // The base learns of the end at once; only the panel waits for DelayToShow.
    HackPCMiniGameBase::completed(i_IsVictory);
}

} // namespace Cellblock
