/*
 * Labels the buttons on enabling and judges a tap by the button's place in the list, not by its
 * label. The right one ends the puzzle in victory; a wrong one is marked and reported to m_HackPC,
 * and the puzzle goes on waiting for input.
 */
#include "minigames/stealth/hackpc/HackPCMiniGameSquareAmount.h"

#include "engine/animation/Animator.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCButton.h"

namespace Cellblock {

void HackPCMiniGameSquareAmount::OnEnable() {
    HackPCMiniGameBase::OnEnable();
    m_StateProgression = eStateProgression::WaitInput;
    for (std::size_t i = 0; i < m_HackPCButtons.size(); ++i) {
        // A null entry is skipped but keeps its number, so with the second one null the labels
        // read 1, 3, 4, 5 and index 4 still carries the 5.
        if (!m_HackPCButtons[i]) continue;
        m_HackPCButtons[i]->SetText(std::to_string(i + 1));
        Listen(m_HackPCButtons[i]->OnTap, &HackPCMiniGameSquareAmount::buttonTapCallback);
    }
}

void HackPCMiniGameSquareAmount::buttonTapCallback(HackPCButton& i_Button) {
    // Completed is set on the right tap, so later taps end here and completed(true) isn't called
    // again until OnEnable resets the progression.
    if (m_State != eState::MiniGame || m_StateProgression != eStateProgression::WaitInput) return;
    const auto found =
        std::ranges::find(m_HackPCButtons, &i_Button, [](const Ref<HackPCButton>& i_Ref) { return i_Ref.Get(); });
    if (found == m_HackPCButtons.end()) return;
    if (found - m_HackPCButtons.begin() == k_RightIndex) {
        m_StateProgression = eStateProgression::Completed;
        i_Button.SetBG(m_CorrectButtonBG);
        if (m_Square) m_Square->SetBool(EnumName(eAnimatorParameters::Correct), true);
        completed(true);
        return;
    }
    m_HackPC->TimerAttention();
    i_Button.IsWork = false;
    i_Button.SetBG(m_WrongButtonBG);
    if (m_Square) m_Square->SetTrigger(EnumName(eAnimatorParameters::Wrong));
}

} // namespace Cellblock
